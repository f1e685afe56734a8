#pragma once

#include "platform/widgets/commondialog.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace scrivo {

// "线条属性": a connector's width and arrowhead length in tenths of a millimetre, and its colour. The caller
// sets the fields, runs the dialog and reads them back when OK is True.
class FrmLineProperty : public QDialog
{
    Q_OBJECT
public:
    explicit FrmLineProperty(QWidget *parent = nullptr);

    bool OK = false;
    float LineWidth = 0;  // mm
    qint32 LineColor = 0;
    float ArrowSize = 0;  // mm

    // Loads the fields into the boxes and shows the dialog modally.
    int exec() override;

    QLineEdit *txtWidth = nullptr;
    QLineEdit *txtSize = nullptr;
    QLabel *lblColor = nullptr;
    widgets::CommonDialog CommonDialog1;

private:
    void Form_Load();
    void cmdOK_Click();
};

} // namespace scrivo
