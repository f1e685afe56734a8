/*
 * Lets the user edit the chart's page settings on two pages, of which one is visible at a time.
 * The constructor builds and connects the widgets without any values; exec runs Form_Load, which
 * copies the fields into the boxes, and then shows the dialog. While it is open, edits and picked
 * fonts and colours live only in the widgets. cmdOK_Click copies them back into the fields, so
 * cancelling leaves the caller's values alone. Members not declared in the class itself, such as
 * OK and the boxes, come from its base classes.
 */
#include "orgchart/dialogs/frmbackproperty.h"

#include "controls/settingsdialog/pageframe.h"
#include "controls/settingsdialog/settingsdialog.h"
#include "orgchart/dialogs/dialogparts.h"
#include "platform/gdi/stdfont.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace scrivo {

namespace {
const QString formName = u"frmBackProperty"_s;
// In tenths of a millimetre, so the up-down pairs stop at 1000 mm here and at 10000 mm for
// longLengthLimit. Only the pair is given the limit; the check on typed text is not.
constexpr int lengthLimit = 10000;
constexpr int longLengthLimit = 100000;

// A box that shows a font rather than taking text: read-only, with its background set to the
// button colour so that it doesn't look editable. palette() gives a copy, which takes effect only
// through setPalette.
QLineEdit *sample(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    QPalette grey = box->palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Button));
    box->setPalette(grey);
    return box;
}

QPushButton *fontButton(QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(u"字体…"_s, parent);
    button->setObjectName(name);
    return button;
}
} // namespace

FrmBackProperty::FrmBackProperty(QWidget *parent) : QDialog(parent)
{
    dialogparts::makeFixedDialog(*this, u"组织机构框图设置"_s);
    setObjectName(formName);
    auto *layout = new QVBoxLayout(this);
    // A bare tab bar has no pages of its own. The two Frame1 widgets stand below it in the same
    // layout and are shown and hidden by hand.
    TabStrip1 = new QTabBar(this);
    TabStrip1->addTab(u"标题"_s);
    TabStrip1->addTab(u"外观"_s);
    layout->addWidget(TabStrip1);

    Frame1[0] = new QWidget(this);
    auto *title = new QGridLayout(Frame1[0]);
    // Unlike the two sample boxes this one is editable: it holds the title's text and shows its
    // font and colour as well.
    txtTitleName = new QLineEdit(Frame1[0]);
    txtTitleName->setObjectName(u"txtTitleName"_s);
    QPushButton *cmdTitleFont = fontButton(Frame1[0], u"cmdTitleFont"_s);
    dialogparts::addRow(*title, 0, u"标题名称："_s, txtTitleName, cmdTitleFont);
    cboHeTongDuan = new QComboBox(Frame1[0]);
    cboHeTongDuan->setObjectName(u"cboHeTongDuan"_s);
    dialogparts::addRow(*title, 1, u"合同段："_s, cboHeTongDuan);
    txtSubName = sample(Frame1[0], u"txtSubName"_s);
    QPushButton *cmdSubFont = fontButton(Frame1[0], u"cmdSubFont"_s);
    dialogparts::addRow(*title, 2, u"页眉样式："_s, txtSubName, cmdSubFont);
    dialogparts::addRow(*title, 3, u"标题行高(0.1mm)："_s,
                        dialogparts::lengthField(Frame1[0], u"txtTitleHeight"_s, formName, lengthLimit, txtTitleHeight));
    dialogparts::addRow(*title, 4, u"页眉行高(0.1mm)："_s,
                        dialogparts::lengthField(Frame1[0], u"txtSubHeight"_s, formName, longLengthLimit, txtSubHeight));
    layout->addWidget(Frame1[0]);

    Frame1[1] = new QWidget(this);
    auto *look = new QVBoxLayout(Frame1[1]);
    auto *frame = new QGroupBox(u"边框"_s, Frame1[1]);
    auto *grid = new QGridLayout(frame);
    dialogparts::addRow(*grid, 0, u"边框总高(0.1mm)："_s,
                        dialogparts::lengthField(frame, u"txtMainHeight"_s, formName, lengthLimit, txtMainHeight));
    dialogparts::addRow(*grid, 1, u"边框总宽(0.1mm)："_s,
                        dialogparts::lengthField(frame, u"txtMainWidth"_s, formName, lengthLimit, txtMainWidth));
    dialogparts::addRow(*grid, 2, u"外框线宽(0.1mm)："_s,
                        dialogparts::lengthField(frame, u"txtBorderWidth"_s, formName, lengthLimit, txtBorderWidth));
    dialogparts::addRow(*grid, 3, u"内部线宽(0.1mm)："_s,
                        dialogparts::lengthField(frame, u"txtInsideWidth"_s, formName, lengthLimit, txtInsideWidth));
    auto *cmdGridColor = new QPushButton(u"颜色…"_s, frame);
    cmdGridColor->setObjectName(u"cmdGridColor"_s);
    lblGridColor = dialogparts::swatch(frame, u"lblGridColor"_s, cmdGridColor);
    dialogparts::addRow(*grid, 4, u"线条颜色："_s, lblGridColor, cmdGridColor);
    txtMainFont = sample(frame, u"txtMainFont"_s);
    QPushButton *cmdMainFont = fontButton(frame, u"cmdMainFont"_s);
    dialogparts::addRow(*grid, 5, u"说明文字样式："_s, txtMainFont, cmdMainFont);
    look->addWidget(frame);
    auto *margins = new QGridLayout;
    dialogparts::addRow(*margins, 0, u"左边距(0.1mm)："_s,
                        dialogparts::lengthField(Frame1[1], u"txtOffsetL"_s, formName, lengthLimit, txtOffsetL));
    dialogparts::addRow(*margins, 1, u"顶边距(0.1mm)："_s,
                        dialogparts::lengthField(Frame1[1], u"txtOffsetT"_s, formName, longLengthLimit, txtOffsetT));
    look->addLayout(margins);
    layout->addWidget(Frame1[1]);
    Frame1[1]->hide();

    QPushButton *cmdOK = nullptr;
    layout->addWidget(dialogparts::okCancel(*this, OK, &cmdOK));

    // The bar counts tabs from 0, m_tab from 1: a click on "外观" arrives as index 1 and asks for
    // page 2. The signal comes from mouse clicks only, so setCurrentIndex in Form_Load doesn't run
    // this, and Form_Load has to set m_tab and the pages itself.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) {
        m_tab = settingsdialog::switchTab({Frame1[0], Frame1[1]}, index + 1, m_tab);
    });
    // Two signals are needed because currentTextChanged stays silent when the entry already chosen
    // is picked again, while activated still fires. A pick of a different entry therefore runs the
    // slot twice.
    const auto sectionChanged = [this] { settingsdialog::sectionChanged(*cboHeTongDuan, *txtSubName); };
    connect(cboHeTongDuan, &QComboBox::currentTextChanged, this, sectionChanged);
    connect(cboHeTongDuan, &QComboBox::activated, this, sectionChanged);
    // The pickers get only the shared CommonDialog1 and the widget to change, not the form's
    // fields, so a pick counts only once OK reads the widget back.
    connect(cmdTitleFont, &QPushButton::clicked, this, [this] { settingsdialog::pickFont(CommonDialog1, *txtTitleName); });
    connect(cmdSubFont, &QPushButton::clicked, this, [this] { settingsdialog::pickFont(CommonDialog1, *txtSubName); });
    connect(cmdMainFont, &QPushButton::clicked, this, [this] { settingsdialog::pickFont(CommonDialog1, *txtMainFont); });
    connect(cmdGridColor, &QPushButton::clicked, this, [this] { settingsdialog::pickColor(CommonDialog1, *lblGridColor); });
    connect(cmdOK, &QPushButton::clicked, this, &FrmBackProperty::cmdOK_Click);
}

// Loading on each run lets one instance be used again with new values. The caller must set the
// fields first, and showing the dialog by show() or open() would skip the load.
int FrmBackProperty::exec()
{
    Form_Load();
    return QDialog::exec();
}

void FrmBackProperty::Form_Load()
{
    // Esc and the title bar's close button end the dialog without running either button's handler,
    // so the flag has to start out false.
    OK = false;
    m_tab = 1;
    // A fresh picker, so that nothing set in it during an earlier run carries over.
    CommonDialog1 = {};
    TabStrip1->setCurrentIndex(0);
    Frame1[0]->show();
    Frame1[1]->hide();
    txtTitleName->setText(Title);
    settingsdialog::showFontRow(*txtTitleName, TitleFont, TitleTextColor);
    txtSubName->setText(SubTitle);
    settingsdialog::showFontRow(*txtSubName, SubFont, SubTextColor);
    // Fixed text: only the font and colour of this box mean anything.
    txtMainFont->setText(u"样式"_s);
    settingsdialog::showFontRow(*txtMainFont, TipFont, TipTextColor);
    txtTitleHeight->setText(settingsdialog::lengthText(TitleHeight));
    txtSubHeight->setText(settingsdialog::lengthText(SubHeight));
    txtMainHeight->setText(settingsdialog::lengthText(MainHeight));
    txtMainWidth->setText(settingsdialog::lengthText(MainWidth));
    txtBorderWidth->setText(settingsdialog::lengthText(BorderWidth));
    txtInsideWidth->setText(settingsdialog::lengthText(InsideWidth));
    txtOffsetL->setText(settingsdialog::lengthText(OffsetL));
    txtOffsetT->setText(settingsdialog::lengthText(OffsetT));
    settingsdialog::setSwatchColor(*lblGridColor, GridColor);
    // Filling the list changes its selection: addItems on an empty list picks entry 0. Unblocked,
    // that would run sectionChanged on the sample row just filled from SubTitle. The block lasts
    // to the end of the method.
    const QSignalBlocker quiet(cboHeTongDuan);
    cboHeTongDuan->clear();
    cboHeTongDuan->addItems(settingsdialog::contractNumerals());
    // A numeral outside the list selects nothing; the sample row keeps showing it.
    cboHeTongDuan->setCurrentIndex(int(settingsdialog::contractNumerals().indexOf(HeTongDuan)));
}

// Copies the widgets back into the fields. SubTitle is not among them: for the header row only the
// section numeral, the font and the colour are taken over.
void FrmBackProperty::cmdOK_Click()
{
    OK = true;
    // Each call passes the field's present value beside the text, so the fields must still hold
    // what the caller set. The third argument is chosen per field; the two offsets go without one.
    TitleHeight = settingsdialog::readLength(txtTitleHeight->text(), TitleHeight, 2);
    SubHeight = settingsdialog::readLength(txtSubHeight->text(), SubHeight, 2);
    MainWidth = settingsdialog::readLength(txtMainWidth->text(), MainWidth, 30);
    MainHeight = settingsdialog::readLength(txtMainHeight->text(), MainHeight, 120);
    BorderWidth = settingsdialog::readLength(txtBorderWidth->text(), BorderWidth, 0.1f);
    InsideWidth = settingsdialog::readLength(txtInsideWidth->text(), InsideWidth, 0.1f);
    OffsetL = settingsdialog::readLength(txtOffsetL->text(), OffsetL);
    OffsetT = settingsdialog::readLength(txtOffsetT->text(), OffsetT);
    Title = txtTitleName->text();
    // The font objects belong to the caller and are changed in place, which is why this waits for
    // OK.
    settingsdialog::readFontRow(*txtTitleName, TitleFont, TitleTextColor);
    // With no numeral chosen the section stays as it was.
    if (cboHeTongDuan->currentIndex() >= 0)
        HeTongDuan = cboHeTongDuan->currentText();
    settingsdialog::readFontRow(*txtSubName, SubFont, SubTextColor);
    settingsdialog::readFontRow(*txtMainFont, TipFont, TipTextColor);
    GridColor = settingsdialog::swatchColor(*lblGridColor);
    // Comes last so that whatever reacts to the dialog's accepted signal already finds the new
    // values.
    accept();
}

} // namespace scrivo
