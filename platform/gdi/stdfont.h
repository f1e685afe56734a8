#pragma once

#include <QObject>
#include <QString>

namespace gdi {

// The standard font object that controls hand out through their font properties: six attributes, each put
// reported at once through FontChanged with the attribute's name, also when the value does not change, so
// that the owner can apply its font change rule. Size reads back as the screen realises it (12 stays 12,
// 10 becomes 9.75). A new object is "宋体" 9 with no style.
class StdFont : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(double Size READ Size WRITE setSize)
    Q_PROPERTY(bool Bold READ Bold WRITE setBold)
    Q_PROPERTY(bool Italic READ Italic WRITE setItalic)
    Q_PROPERTY(bool Underline READ Underline WRITE setUnderline)
    Q_PROPERTY(bool Strikethrough READ Strikethrough WRITE setStrikethrough)

public:
    explicit StdFont(QObject *parent = nullptr);

    QString Name() const { return m_name; }
    void setName(const QString &name);
    double Size() const { return m_size; } // points
    void setSize(double points);
    bool Bold() const { return m_bold; }
    void setBold(bool bold);
    bool Italic() const { return m_italic; }
    void setItalic(bool italic);
    bool Underline() const { return m_underline; }
    void setUnderline(bool underline);
    bool Strikethrough() const { return m_strikethrough; }
    void setStrikethrough(bool strikethrough);

Q_SIGNALS:
    void FontChanged(const QString &propertyName);

private:
    QString m_name;
    double m_size = 9.0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikethrough = false;
};

} // namespace gdi
