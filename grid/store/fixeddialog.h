#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// What the grid's small dialogs share: a fixed window without minimise and maximise buttons, its inner size
// and its controls placed in twips, centred on the screen when shown, deaf to Esc. exec() runs Form_Load and
// then the modal loop. Message boxes go through the ui service, so scripted tests never block on one.
namespace lattix {

class FixedDialog : public QDialog
{
    Q_OBJECT

public:
    int exec() override;

protected:
    FixedDialog(QWidget *parent, const QString &objectName, const QString &caption, int widthTwips,
                int heightTwips);
    void keyPressEvent(QKeyEvent *event) override;
    virtual void Form_Load() = 0;

    QLabel *addLabel(const QString &name, const QString &caption, int left, int top, int width, int height);
    // A text box; a password box shows "*" for every character.
    QLineEdit *addBox(const QString &name, int left, int top, int width, int height, bool password);
};

// The dialogs' warning: error icon, title "警告".
void warn(const QString &text);
// After a refusal: the whole text of the box selected, the focus in it.
void selectAndFocus(QLineEdit &box);

} // namespace lattix
