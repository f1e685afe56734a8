#pragma once

#include "orgchart/model/objects.h"
#include "platform/widgets/commondialog.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;

namespace scrivo {

// "文本框属性": a text box's size, fill, alignment and font, border and type. The caller sets mTextCap and
// the size in millimetres, runs the dialog and reads the i-fields back when OK is True.
class FrmTextProperty : public QDialog
{
    Q_OBJECT
public:
    explicit FrmTextProperty(QWidget *parent = nullptr);

    bool OK = false;
    float iWidth = 0;  // mm
    float iHeight = 0; // mm
    qint16 iStyle = 0;
    qint16 iAlignMent = 0;
    qint16 iBorderStyle = 0;
    float iBorderWidth = 0;
    qint32 iBorderColor = 0;
    qint32 iFontColor = 0;
    qint32 iBackColor = 0;
    QString iFontName;
    float iFontSize = 0;
    bool iFontUnderline = false;
    bool iFontItalic = false;
    bool iFontBold = false;
    bool iFontStrikethru = false;
    bool iHaveFillColor = false;
    std::shared_ptr<TextCap> mTextCap;

    int exec() override;

    QLineEdit *txtWidth = nullptr;
    QLineEdit *txtHeight = nullptr;
    QComboBox *cboFill = nullptr;
    QLabel *lblFillColor = nullptr;
    QComboBox *cboAlignment = nullptr;
    QLineEdit *txtStyle = nullptr;
    QComboBox *cboBorderStyle = nullptr;
    QLineEdit *txtLineWidth = nullptr;
    QLabel *lblBorderColor = nullptr;
    QComboBox *cboTextStyle = nullptr;
    widgets::CommonDialog CommonDialog1;

private:
    void Form_Load();
    void cmdOK_Click();
};

} // namespace scrivo
