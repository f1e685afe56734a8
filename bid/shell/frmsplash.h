#pragma once

#include <QDialog>

class QLabel;

// The splash window of start-up, and the program's About box: a painted picture with the version, the legal
// notice, the maker, its e-mail address and its home page over it. A click on the window or on any label but
// the tip and the home page closes it, once CanUnloadAbout is True; the home page opens in the desktop's
// browser and leaves the window open.
namespace bidshell {

class frmSplash : public QDialog
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);

    // False while start-up runs, so that clicks do nothing; the window keeps it when closed and shown again.
    bool CanUnloadAbout = false;

    // Shown modally as the About box: a window of its own again, not kept above the others, centred.
    int exec() override;

    // The click handlers; tests call them directly.
    void Form_Click();
    void lblDescription_Click();
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();

    // The home page's address, which Label5 shows and opens.
    static QString homePage();

    QLabel *lblDescription = nullptr;
    QLabel *lblTip = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void unloadWhenAllowed();
};

} // namespace bidshell
