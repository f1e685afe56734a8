/*
 * Edits the size, fill, text, border and type of one text box. Input and output are separate:
 * Form_Load reads the size from iWidth and iHeight and the rest from mTextCap, while cmdOK_Click
 * writes the i-fields and leaves the TextCap unchanged, so applying the result is up to the
 * caller. mTextCap must be set before exec, as both methods dereference it. The choices in the
 * lists are stored as their positions.
 */
#include "orgchart/dialogs/frmtextproperty.h"

#include "controls/settingsdialog/settingsdialog.h"
#include "orgchart/dialogs/dialogparts.h"
#include "platform/vb/numbertext.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace scrivo {

namespace {
const QString formName = u"frmTextProperty"_s;
constexpr int stepLimit = 1000000;

// The order of the entries is part of the data: the position is what gets loaded and stored, and
// each caption begins with its number. A new entry in the middle would shift the meaning of stored
// values.
QComboBox *list(QWidget *parent, const QString &name, const QStringList &entries)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(entries);
    return combo;
}

// Points grid at the new box's layout, so the addRow calls that follow fill this group until the
// next call. Fields created with the dialog as parent move into the group box when they are added.
QGroupBox *group(QWidget *parent, const QString &title, QGridLayout *&grid)
{
    auto *box = new QGroupBox(title, parent);
    grid = new QGridLayout(box);
    return box;
}
} // namespace

FrmTextProperty::FrmTextProperty(QWidget *parent) : QDialog(parent)
{
    dialogparts::makeFixedDialog(*this, u"文本框属性"_s);
    setObjectName(formName);
    auto *layout = new QVBoxLayout(this);
    QGridLayout *grid = nullptr;

    layout->addWidget(group(this, u"大小"_s, grid));
    dialogparts::addRow(*grid, 0, u"长度(0.1mm)："_s, dialogparts::lengthField(this, u"txtWidth"_s, formName, stepLimit, txtWidth));
    dialogparts::addRow(*grid, 1, u"高度(0.1mm)："_s, dialogparts::lengthField(this, u"txtHeight"_s, formName, stepLimit, txtHeight));

    layout->addWidget(group(this, u"填充"_s, grid));
    cboFill = list(this, u"cboFill"_s, {u"0－不填充"_s, u"1－填充"_s});
    dialogparts::addRow(*grid, 0, u"样式："_s, cboFill);
    auto *fillButton = new QPushButton(u"…"_s, this);
    lblFillColor = dialogparts::swatch(this, u"lblFillColor"_s, fillButton);
    dialogparts::addRow(*grid, 1, u"颜色："_s, lblFillColor, fillButton);

    layout->addWidget(group(this, u"文字"_s, grid));
    cboAlignment = list(this, u"cboAlignment"_s, {u"0－靠左"_s, u"1－居中"_s, u"2－靠右"_s});
    dialogparts::addRow(*grid, 0, u"对齐："_s, cboAlignment);
    // The text stays "字体" throughout; the box only carries the chosen font and colour, which
    // cmdOK_Click reads back from it.
    txtStyle = new QLineEdit(u"字体"_s, this);
    txtStyle->setObjectName(u"txtStyle"_s);
    txtStyle->setReadOnly(true);
    txtStyle->setAlignment(Qt::AlignCenter);
    QPalette face = txtStyle->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    txtStyle->setPalette(face);
    auto *fontButton = new QPushButton(u"字体…"_s, this);
    dialogparts::addRow(*grid, 1, u"字体："_s, txtStyle, fontButton);

    layout->addWidget(group(this, u"边框"_s, grid));
    // Position is BorderStyle: a stored 2 selects the dotted line, and choosing "无" stores 5.
    cboBorderStyle = list(this, u"cboBorderStyle"_s,
                          {u"0   —   实线"_s, u"1------- 虚线"_s, u"2....... 点线"_s, u"3_._._._ 点画线"_s,
                           u"4_.._.._ 双点画线"_s, u"5        无"_s});
    dialogparts::addRow(*grid, 0, u"线型："_s, cboBorderStyle);
    dialogparts::addRow(*grid, 1, u"线宽(0.1mm)："_s,
                        dialogparts::lengthField(this, u"txtLineWidth"_s, formName, stepLimit, txtLineWidth));
    auto *borderButton = new QPushButton(u"…"_s, this);
    lblBorderColor = dialogparts::swatch(this, u"lblBorderColor"_s, borderButton);
    dialogparts::addRow(*grid, 2, u"颜色："_s, lblBorderColor, borderButton);

    auto *typeRow = new QGridLayout;
    cboTextStyle = list(this, u"cboTextStyle"_s, {u"0－矩形"_s, u"1－菱形"_s});
    dialogparts::addRow(*typeRow, 0, u"文本框类型："_s, cboTextStyle);
    layout->addLayout(typeRow);
    QPushButton *ok = nullptr;
    layout->addWidget(dialogparts::okCancel(*this, OK, &ok));

    connect(ok, &QPushButton::clicked, this, &FrmTextProperty::cmdOK_Click);
    connect(fillButton, &QPushButton::clicked, this, [this] { settingsdialog::pickColor(CommonDialog1, *lblFillColor); });
    connect(borderButton, &QPushButton::clicked, this,
            [this] { settingsdialog::pickColor(CommonDialog1, *lblBorderColor); });
    connect(fontButton, &QPushButton::clicked, this, [this] { settingsdialog::pickFont(CommonDialog1, *txtStyle); });
}

int FrmTextProperty::exec()
{
    Form_Load();
    return QDialog::exec();
}

void FrmTextProperty::Form_Load()
{
    // Stays false unless cmdOK_Click runs, whichever way the dialog is closed.
    OK = false;
    CommonDialog1 = {};
    const TextCap &box = *mTextCap;
    txtWidth->setText(settingsdialog::lengthText(iWidth));
    txtHeight->setText(settingsdialog::lengthText(iHeight));
    cboFill->setCurrentIndex(box.HaveFillColor ? 1 : 0);
    settingsdialog::setSwatchColor(*lblFillColor, box.BackColor);
    cboAlignment->setCurrentIndex(int(box.AlignMent));
    // These values go in by position, and strikethrough stands before underline, so their order
    // must be kept.
    settingsdialog::setSampleFont(*txtStyle, {box.FontName, box.FontSize, box.FontBold, box.FontItalic,
                                              box.FontStrikethru, box.FontUnderline, box.FontColor});
    cboBorderStyle->setCurrentIndex(int(box.BorderStyle));
    txtLineWidth->setText(settingsdialog::lengthText(box.BorderWidth));
    settingsdialog::setSwatchColor(*lblBorderColor, box.BorderColor);
    cboTextStyle->setCurrentIndex(box.Style);
}

// Sets all the i-fields in one go. Apart from the size they are not filled by Form_Load, so after
// a cancel they hold their defaults or the result of an earlier OK and mean nothing for this text
// box.
void FrmTextProperty::cmdOK_Click()
{
    OK = true;
    const TextCap &box = *mTextCap;
    // A width below 0.1 mm is taken as a whole millimetre.
    if (vb::isNumeric(txtWidth->text())) {
        // Reached only for numeric text; otherwise iWidth stays exactly as the caller set it, even
        // if it is below the limit.
        iWidth = settingsdialog::readLength(txtWidth->text(), iWidth);
        // A result of 0.05 becomes 1, while exactly 0.1f is kept.
        if (iWidth < 0.1f)
            iWidth = 1;
    }
    iHeight = settingsdialog::readLength(txtHeight->text(), iHeight, 1.0f);
    // The present value comes from the TextCap, not from iBorderWidth, because that is what
    // Form_Load put in the box; iBorderWidth may still be 0 or left from an earlier run.
    iBorderWidth = settingsdialog::readLength(txtLineWidth->text(), box.BorderWidth, 0.1f);
    // Entry 0 is "不填充". The colour below is stored either way, so the caller has to look at this
    // flag before using it.
    iHaveFillColor = cboFill->currentIndex() != 0;
    iBackColor = settingsdialog::swatchColor(*lblFillColor);
    iAlignMent = qint16(cboAlignment->currentIndex());
    // Read once, then split into the separate font fields; the size is converted because iFontSize
    // is a float.
    const widgets::FontChoice font = settingsdialog::sampleFont(*txtStyle);
    iFontColor = font.color;
    iFontName = font.name;
    iFontSize = float(font.size);
    iFontBold = font.bold;
    iFontItalic = font.italic;
    iFontStrikethru = font.strikethrough;
    iFontUnderline = font.underline;
    iBorderStyle = qint16(cboBorderStyle->currentIndex());
    iBorderColor = settingsdialog::swatchColor(*lblBorderColor);
    iStyle = qint16(cboTextStyle->currentIndex());
    // Last, so that the i-fields are complete before accepted is signalled.
    accept();
}

} // namespace scrivo
