/*
 * Builds and runs a modal dialog that edits three font sizes with their bold flags, two page
 * offsets and a contract section text, in one of two fixed layouts. The constructor creates the
 * controls from a table of positions. exec() calls Form_Load, which copies the public fields into
 * the controls, and cmdOK_Click copies them back through offsetFrom and sizeFrom, which keep the
 * old value when a text cannot be used. The conversions are free functions, so they work without a
 * dialog.
 */
#include "bid/preview/pagepropertydialog.h"
#include "bid/preview/separatorlines.h"

#include "controls/settingsdialog/settingsdialog.h"
#include "grid/model/pagebounds.h"
#include "grid/view/twips.h"
#include "platform/vb/numbertext.h"
#include "platform/widgets/updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace bidpreview {

namespace {

// Both directions use this one figure, so a whole number of tenths survives the trip through
// twips: 18 becomes 102.06, and 102.06 is shown as 18 again.
constexpr double twipsPerTenth = 5.67;
constexpr int firstSize = 6;
constexpr int lastSize = 30;
constexpr int highestLeft = 10000;   // tenths of a millimetre
constexpr int highestTop = 100000;
constexpr int lowestTop = -140;      // the page's top edge: 140 tenths are the 793.8-twip base

struct Place
{
    int left, top, width, height;
};

// Each control's place in both layouts, twips of the client area.
struct Layout
{
    QString objectName;
    QString caption;
    int clientWidth, clientHeight;
    int separator; // the grey line; the white one lies 15 twips below
    // The two tables in layoutOf fill these by position, so the order here must match the order of
    // the braces there. The note stays all zero for ManProperty, where the constructor makes no
    // Label5.
    Place note, chkTitleBold, label1, cboTitleSize, chkSubBold, label2, cboSubSize, chkMainBold, label3,
        cboMainSize, label15, txtOffsetL, udOffsetL, label14, txtOffsetT, udOffsetT, label4, cboHeTongDuan,
        cmdCancel, cmdOK;
};

// The tables are static locals, built at the first call, so the returned reference stays valid
// after the function ends.
const Layout &layoutOf(PagePropertyDialog::Form form)
{
    static const Layout man{u"frmManProperty"_s, u"页面属性"_s, 5685, 3450, 2820,
                            {0, 0, 0, 0},
                            {780, 180, 1635, 255}, {2520, 240, 1260, 180}, {3840, 180, 975, 300},
                            {780, 600, 1635, 255}, {2520, 660, 1260, 180}, {3840, 600, 975, 300},
                            {780, 1020, 1635, 255}, {2520, 1080, 1500, 180}, {3840, 1020, 975, 300},
                            {780, 1560, 1350, 180}, {2520, 1500, 2055, 300}, {4575, 1500, 240, 300},
                            {780, 1980, 1350, 180}, {2520, 1920, 2055, 300}, {4575, 1920, 240, 300},
                            {780, 2400, 720, 180}, {2520, 2340, 2295, 300},
                            {2280, 3000, 1215, 300}, {3600, 3000, 1215, 300}};
    static const Layout qg{u"frmQGProperty"_s, u"属性"_s, 5460, 4005, 3180,
                           {1020, 120, 3015, 255},
                           {720, 540, 1635, 255}, {2460, 600, 1260, 180}, {3780, 540, 975, 300},
                           {720, 960, 1635, 255}, {2460, 1020, 1260, 180}, {3780, 960, 975, 300},
                           {720, 1380, 1635, 255}, {2460, 1440, 1500, 180}, {3780, 1380, 975, 300},
                           {720, 1920, 1350, 180}, {2460, 1860, 2055, 300}, {4515, 1860, 240, 300},
                           {720, 2340, 1350, 180}, {2460, 2280, 2055, 300}, {4515, 2280, 240, 300},
                           {720, 2760, 720, 180}, {2460, 2700, 2295, 300},
                           {2220, 3360, 1215, 300}, {3540, 3360, 1215, 300}};
    return form == PagePropertyDialog::Form::ManProperty ? man : qg;
}

// Hands the widget back in its own type, so that a control can be created, named, placed and
// stored in its member in one expression. The constructor later builds the handler names of the
// offset boxes from the object name set here.
template <typename W>
W *placed(W *widget, const QString &name, const Place &place)
{
    widget->setObjectName(name);
    lattix::moveTwips(*widget, place.left, place.top, place.width, place.height);
    return widget;
}

QLabel *label(QWidget *parent, const QString &name, const QString &caption, const Place &place)
{
    return placed(new QLabel(caption, parent), name, place);
}

// Without NoInsert, Enter in the edit field would add the typed text to the list.
QComboBox *editableList(QWidget *parent, const QString &name, const Place &place)
{
    auto *box = placed(new QComboBox(parent), name, place);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// A push button inside a QDialog is auto-default unless told otherwise, and Enter could then press
// it; both flags are cleared to prevent that.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const Place &place)
{
    auto *pushButton = placed(new QPushButton(caption, parent), name, place);
    pushButton->setAutoDefault(false);
    pushButton->setDefault(false);
    return pushButton;
}

// The text is set last because an empty combo box selects the first item it receives, which would
// replace the text with 6. A size that is not in the list, such as 10.5, still shows, as it is
// only edit text.
void fillSizes(QComboBox &list, float size)
{
    list.clear();
    for (int points = firstSize; points <= lastSize; ++points)
        list.addItem(QString::number(points));
    list.setEditText(vb::singleText(size));
}

// Narrows to Single only after the range check, since converting a double beyond the range of
// float is undefined in C++.
std::optional<float> singleFrom(const QString &text)
{
    const std::optional<double> number = vb::numericValue(text);
    if (!number || std::fabs(*number) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(*number);
}

} // namespace

// Adding 0.5 and rounding down gives the nearest whole tenth on both sides of zero: 100 twips are
// 17.64 tenths, 18.14 after the addition, shown as 18; -100 twips give -17.14, rounded down to
// -18.
QString offsetText(float twips)
{
    return QString::number(vb::Int(double(twips) / twipsPerTenth + 0.5), 'f', 0);
}

// The limit is tested on the place on the page, base included, while the value returned is without
// the base. In the top box -140 gives -793.8 twips, which with the base is about 0, the page's top
// edge.
float offsetFrom(const QString &text, float current, double baseTwips)
{
    const std::optional<double> number = vb::numericValue(text);
    if (!number)
        return current;
    const double twips = *number * twipsPerTenth;
    return lattix::bounds::isPagePlace(twips + baseTwips) ? float(twips) : current;
}

// A document value of 850.5 twips becomes 56.7, shown as 10 tenths. The dialog class calls neither
// this function nor its inverse; whoever fills and reads OffsetT has to apply the pair.
float topOffsetToDialog(float documentTwips)
{
    return float(double(documentTwips) - topOffsetBaseTwips);
}

float topOffsetFromDialog(float dialogTwips)
{
    return float(double(dialogTwips) + topOffsetBaseTwips);
}

// The range is tested after narrowing to Single, so the value compared is the value stored.
float sizeFrom(const QString &text, float current)
{
    const std::optional<float> size = singleFrom(text);
    return size && *size > 0 && *size <= lattix::bounds::maxFontPoints ? *size : current;
}

PagePropertyDialog::PagePropertyDialog(Form form, QWidget *parent) : QDialog(parent)
{
    const Layout &layout = layoutOf(form);
    setObjectName(layout.objectName);
    setWindowTitle(layout.caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // The size the layout's twips were made for.
    QFont small = font();
    small.setPointSize(9);
    setFont(small);
    setFixedSize(lattix::twipsToPixels(layout.clientWidth), lattix::twipsToPixels(layout.clientHeight));
    // Kept for paintEvent, which has no access to the layout.
    m_separatorTwips = layout.separator;

    if (form == Form::QGProperty)
        Label5 = label(this, u"Label5"_s, u"注：该设置将应用到所有其它表格。"_s, layout.note);
    chkTitleBold = placed(new QCheckBox(u"标题字体加粗"_s, this), u"chkTitleBold"_s, layout.chkTitleBold);
    label(this, u"Label1"_s, u"标题字体大小："_s, layout.label1);
    cboTitleSize = editableList(this, u"cboTitleSize"_s, layout.cboTitleSize);
    chkSubBold = placed(new QCheckBox(u"页眉字体加粗"_s, this), u"chkSubBold"_s, layout.chkSubBold);
    label(this, u"Label2"_s, u"页眉字体大小："_s, layout.label2);
    cboSubSize = editableList(this, u"cboSubSize"_s, layout.cboSubSize);
    chkMainBold = placed(new QCheckBox(u"表格字体加粗"_s, this), u"chkMainBold"_s, layout.chkMainBold);
    label(this, u"Label3"_s, u"表格字体大小："_s, layout.label3);
    cboMainSize = editableList(this, u"cboMainSize"_s, layout.cboMainSize);
    label(this, u"Label15"_s, u"左边距(0.1mm)："_s, layout.label15);
    txtOffsetL = placed(new QLineEdit(this), u"txtOffsetL"_s, layout.txtOffsetL);
    // An UpDown is given the box it serves, so the box must be created first. The left offset
    // stops at 0, while the top one goes down to -140, because its zero lies 140 tenths below the
    // page's edge.
    udOffsetL = placed(new widgets::UpDown(*txtOffsetL, 0, highestLeft, this), u"udOffsetL"_s, layout.udOffsetL);
    label(this, u"Label14"_s, u"顶边距(0.1mm)："_s, layout.label14);
    txtOffsetT = placed(new QLineEdit(this), u"txtOffsetT"_s, layout.txtOffsetT);
    udOffsetT = placed(new widgets::UpDown(*txtOffsetT, lowestTop, highestTop, this), u"udOffsetT"_s,
                       layout.udOffsetT);
    label(this, u"Label4"_s, u"合同段："_s, layout.label4);
    cboHeTongDuan = editableList(this, u"cboHeTongDuan"_s, layout.cboHeTongDuan);
    cmdCancel = button(this, u"cmdCancel"_s, u"取消(&C)"_s, layout.cmdCancel);
    cmdOK = button(this, u"cmdOK"_s, u"确定(&O)"_s, layout.cmdOK);

    // A setText in Form_Load that changes the text raises textChanged too, so loaded values pass
    // the same check as typed ones. The handler name, such as txtOffsetL_Change, is copied into
    // the lambda because the local ends with each pass of the loop.
    for (QLineEdit *box : {txtOffsetL, txtOffsetT}) {
        const QString handler = box->objectName() + u"_Change"_s;
        connect(box, &QLineEdit::textChanged, this,
                [this, box, handler] { settingsdialog::checkLengthBox(*box, objectName(), handler); });
    }
    connect(cmdOK, &QPushButton::clicked, this, &PagePropertyDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &PagePropertyDialog::cmdCancel_Click);

    // Tab reaches the arrows, but a click on them does not take the focus away from the box being
    // edited.
    for (widgets::UpDown *arrows : {udOffsetL, udOffsetT})
        arrows->setFocusPolicy(Qt::TabFocus);
    const QList<QWidget *> order =
        form == Form::ManProperty
            ? QList<QWidget *>{chkTitleBold, cboTitleSize, chkSubBold, cboSubSize, chkMainBold, cboMainSize,
                               txtOffsetL, txtOffsetT, udOffsetT, udOffsetL, cmdOK, cmdCancel, cboHeTongDuan}
            : QList<QWidget *>{cboHeTongDuan, cmdCancel, cmdOK, txtOffsetT, txtOffsetL, cboMainSize, chkMainBold,
                               cboSubSize, chkSubBold, cboTitleSize, chkTitleBold, udOffsetT, udOffsetL};
    // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    order.constFirst()->setFocus();
}

// Loading on every run lets one dialog object be opened again with new field values.
int PagePropertyDialog::exec()
{
    Form_Load();
    return QDialog::exec();
}

// Clearing OK here means that closing by the title bar, which does not pass through
// cmdCancel_Click, also leaves it false.
void PagePropertyDialog::Form_Load()
{
    OK = false;
    chkTitleBold->setChecked(TitleFontBold);
    fillSizes(*cboTitleSize, TitleFontSize);
    chkSubBold->setChecked(SubTitleFontBold);
    fillSizes(*cboSubSize, SubTitleFontSize);
    chkMainBold->setChecked(MainFontBold);
    fillSizes(*cboMainSize, MainFontSize);
    txtOffsetL->setText(offsetText(OffsetL));
    txtOffsetT->setText(offsetText(OffsetT));
    // A second opening would append the numerals again if the list were not emptied. The text
    // follows the items for the same reason as in fillSizes.
    cboHeTongDuan->clear();
    cboHeTongDuan->addItems(settingsdialog::contractNumerals());
    cboHeTongDuan->setEditText(HeTongDuan);
}

// Each converter gets the field's present value as its fallback, so an unusable entry keeps its
// old value while the others are taken, and the dialog closes all the same. The fields are written
// before accept(), which ends the modal loop.
void PagePropertyDialog::cmdOK_Click()
{
    OK = true;
    OffsetL = offsetFrom(txtOffsetL->text(), OffsetL);
    OffsetT = offsetFrom(txtOffsetT->text(), OffsetT, topOffsetBaseTwips);
    TitleFontSize = sizeFrom(cboTitleSize->currentText(), TitleFontSize);
    SubTitleFontSize = sizeFrom(cboSubSize->currentText(), SubTitleFontSize);
    MainFontSize = sizeFrom(cboMainSize->currentText(), MainFontSize);
    TitleFontBold = chkTitleBold->isChecked();
    SubTitleFontBold = chkSubBold->isChecked();
    MainFontBold = chkMainBold->isChecked();
    HeTongDuan = cboHeTongDuan->currentText();
    accept();
}

void PagePropertyDialog::cmdCancel_Click()
{
    OK = false;
    reject();
}

// QDialog would answer Esc with reject(); accepting the event and returning keeps it from getting
// there. Other keys keep their usual handling.
void PagePropertyDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PagePropertyDialog::paintEvent(QPaintEvent *)
{
    drawSeparatorLines(*this, m_separatorTwips);
}

} // namespace bidpreview
