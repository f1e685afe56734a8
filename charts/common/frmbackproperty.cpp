/*
 * Builds and runs the modal dialog that edits a chart's page frame and construction period. The
 * constructor only creates and wires the widgets; Form_Load copies the public fields into them
 * before each run, and cmdOK_Click is the one place that copies them back. Until then edits live
 * in the widgets alone, so leaving the dialog any other way keeps the caller's values. Fonts,
 * colours, length texts and tab switching are delegated to the settingsdialog helpers.
 */
#include "charts/common/frmbackproperty.h"

#include "controls/settingsdialog/settingsdialog.h"
#include "platform/binfile/pagelengths.h"
#include "platform/ui/service.h"
#include "platform/vb/numbertext.h"
#include "platform/widgets/updown.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace charts {

namespace {

const QString formName = u"frmBackProperty"_s;
constexpr float shortestRow = 2;     // mm: title, section and header rows
constexpr float narrowestArea = 30;  // mm: legend column, main area
constexpr float thinnestLine = 0.1f; // mm
constexpr qint16 firstYear = binfile::pagelengths::firstYear;
constexpr qint16 lastYear = binfile::pagelengths::lastYear;

// A whole number the list's text stands for (VB's CInt: halves to even), when it fits 16 bits.
std::optional<qint16> listNumber(const QString &text)
{
    const std::optional<double> number = vb::numericValue(text);
    if (!number) return std::nullopt;
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The range is tested after
    // rounding, so 32767.4 still fits.
    const double whole = std::nearbyint(*number);
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!(whole >= -32768 && whole <= 32767)) return std::nullopt;
    return qint16(whole);
}

// A length box on OK: a value no Single can hold counts as no number.
float lengthFrom(const QLineEdit &box, float current, float lowest = -INFINITY)
{
    // The default lowest of minus infinity sets no lower limit, which is how the two margins are
    // read.
    const float value = settingsdialog::readLength(box.text(), current, lowest);
    return std::isfinite(value) ? value : current;
}

} // namespace

// The two limits act differently: a year under firstYear is raised to it, while one over lastYear
// is ignored in favour of current. Text outside 16 bits, such as 40000, has already failed in
// listNumber and also keeps current.
qint16 periodYear(const QString &text, qint16 current)
{
    const std::optional<qint16> year = listNumber(text);
    if (!year || *year > lastYear) return current;
    return std::max(*year, firstYear);
}

// Unlike a year, a month that is too large is pulled in rather than ignored: 13 becomes 12 and 0
// becomes 1.
qint16 periodMonth(const QString &text, qint16 current)
{
    const std::optional<qint16> month = listNumber(text);
    if (!month) return current;
    return std::clamp<qint16>(*month, 1, 12);
}

frmBackProperty::frmBackProperty(const QString &caption, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    TabStrip1 = new QTabBar(this);
    for (const QString &tab : {u"标题"_s, u"表格"_s, u"工期及页边距"_s})
        TabStrip1->addTab(tab);
    layout->addWidget(TabStrip1);
    // The tab bar counts from 0 and TabStrip1_Click from 1. This signal comes from the user's
    // clicks only, so code that changes the tab must call TabStrip1_Click itself.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) { TabStrip1_Click(index + 1); });

    QGridLayout *grids[3];
    for (int i = 0; i < 3; ++i) {
        Frame1[i] = new QWidget(this);
        grids[i] = new QGridLayout(Frame1[i]);
        layout->addWidget(Frame1[i]);
        Frame1[i]->setVisible(i == 0);
    }
    auto label = [&](int tab, int row, const QString &text) {
        grids[tab]->addWidget(new QLabel(text, Frame1[tab]), row, 0);
    };
    // The builder lambdas capture by reference and are used only inside this constructor. The
    // slots they connect outlive it, so those copy the pointers and texts they need.
    auto fontButton = [&](int tab, int row, QLineEdit *sample) {
        auto *button = new QPushButton(u"字体…"_s, Frame1[tab]);
        grids[tab]->addWidget(button, row, 2);
        connect(button, &QPushButton::clicked, this, [this, sample] { settingsdialog::pickFont(CommonDialog1, *sample); });
    };
    auto sampleBox = [&](int tab, int row, const QString &text) {
        auto *box = new QLineEdit(Frame1[tab]);
        box->setReadOnly(true);
        box->setBackgroundRole(QPalette::Button);
        label(tab, row, text);
        grids[tab]->addWidget(box, row, 1);
        fontButton(tab, row, box);
        return box;
    };
    auto lengthBox = [&](int tab, int row, const QString &text, const QString &handler) {
        auto *box = new QLineEdit(Frame1[tab]);
        label(tab, row, text);
        grids[tab]->addWidget(box, row, 1);
        grids[tab]->addWidget(new widgets::UpDown(*box, 0, 9999, Frame1[tab]), row, 2);
        // textChanged also fires on setText, so the values Form_Load writes go through the same
        // check as typed ones.
        connect(box, &QLineEdit::textChanged, this,
                [this, box, handler] { settingsdialog::checkLengthBox(*box, formName, handler); });
        return box;
    };

    // Not made with sampleBox, because this box is both the font sample and the editable title;
    // the other two samples are read-only.
    txtTitleName = new QLineEdit(Frame1[0]);
    label(0, 0, u"标题名称："_s);
    grids[0]->addWidget(txtTitleName, 0, 1);
    fontButton(0, 0, txtTitleName);
    cboHeTongDuan = new QComboBox(Frame1[0]);
    cboHeTongDuan->addItems(settingsdialog::contractNumerals());
    label(0, 1, u"合同段："_s);
    grids[0]->addWidget(cboHeTongDuan, 1, 1);
    txtSubName = sampleBox(0, 2, u"页眉名称："_s);
    connect(cboHeTongDuan, &QComboBox::currentTextChanged, this,
            [this] { settingsdialog::sectionChanged(*cboHeTongDuan, *txtSubName); });
    txtTitleHeight = lengthBox(0, 3, u"标题行高(0.1mm)："_s, u"txtTitleHeight_Change"_s);
    txtSubHeight = lengthBox(0, 4, u"页眉行高(0.1mm)："_s, u"txtSubHeight_Change"_s);

    txtHeadHeight = lengthBox(1, 0, u"表头行高(0.1mm)："_s, u"txtHeadHeight_Change"_s);
    txtTuLiWidth = lengthBox(1, 1, u"图例栏列宽(0.1mm)："_s, u"txtTuLiWidth"_s);
    txtMainHeight = lengthBox(1, 2, u"正文总高(0.1mm)："_s, u"txtMainHeight_Change"_s);
    txtMainWidth = lengthBox(1, 3, u"正文总宽(0.1mm)："_s, u"txtMainWidth_Change"_s);
    txtBorderWidth = lengthBox(1, 4, u"外框线宽(0.1mm)："_s, u"txtBorderWidth_Change"_s);
    txtInsideWidth = lengthBox(1, 5, u"内部线宽(0.1mm)："_s, u"txtInsideWidth_Change"_s);
    lblGridColor = new QLabel(Frame1[1]);
    lblGridColor->setFrameShape(QFrame::Box);
    lblGridColor->setMinimumSize(60, 20);
    // A QLabel has no clicked signal, so eventFilter watches the swatch and opens the same colour
    // picker as the button.
    lblGridColor->installEventFilter(this);
    auto *cmdGridColor = new QPushButton(u"颜色…"_s, Frame1[1]);
    connect(cmdGridColor, &QPushButton::clicked, this,
            [this] { settingsdialog::pickColor(CommonDialog1, *lblGridColor); });
    label(1, 6, u"线条颜色："_s);
    grids[1]->addWidget(lblGridColor, 6, 1);
    grids[1]->addWidget(cmdGridColor, 6, 2);
    txtMainFont = sampleBox(1, 7, u"字体样式："_s);

    txtOffsetL = lengthBox(2, 0, u"左边距(0.1mm)："_s, u"txtOffsetL_Change"_s);
    txtOffsetT = lengthBox(2, 1, u"顶边距(0.1mm)："_s, u"txtOffsetT_Change"_s);
    // year and month are references to the member pointers, so the lists created here are stored
    // in the dialog's own fields.
    auto period = [&](int row, const QString &title, QComboBox *&year, QComboBox *&month) {
        auto *frame = new QGroupBox(title, Frame1[2]);
        auto *row_ = new QHBoxLayout(frame);
        year = new QComboBox(frame);
        month = new QComboBox(frame);
        for (QComboBox *list : {year, month}) {
            list->setEditable(true);
            // Enter in an editable list would otherwise add the typed text to its items.
            list->setInsertPolicy(QComboBox::NoInsert);
            // Typed keys reach the inner line edit and not the list, so the filter has to sit
            // there.
            list->lineEdit()->installEventFilter(this);
            row_->addWidget(list);
        }
        grids[2]->addWidget(frame, row, 0, 1, 3);
    };
    period(2, u"开工年月"_s, cboBeginYear, cboBeginMonth);
    period(3, u"完工年月"_s, cboEndYear, cboEndMonth);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(u"确定"_s, this);
    auto *cancel = new QPushButton(u"取消"_s, this);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &frmBackProperty::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &frmBackProperty::cmdCancel_Click);
}

frmBackProperty::~frmBackProperty() = default;

// The fields and the three font objects must be set before this call. Reloading on each run also
// discards whatever an earlier cancelled run left in the widgets.
int frmBackProperty::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmBackProperty::TabStrip1_Click(int selected)
{
    m_tab = settingsdialog::switchTab({Frame1[0], Frame1[1], Frame1[2]}, selected, m_tab);
}

void frmBackProperty::Form_Load()
{
    // This only moves the mark on the tab bar; the next call switches the pages and m_tab.
    TabStrip1->setCurrentIndex(0);
    TabStrip1_Click(1);
    // Closing by the title bar rejects the dialog without passing through cmdCancel_Click, so OK
    // has to be False from the start.
    OK = false;
    txtTitleName->setText(Title);
    settingsdialog::showFontRow(*txtTitleName, TitleFont, TitleTextColor);
    settingsdialog::showFontRow(*txtSubName, SubFont, SubTextColor);
    txtMainFont->setText(u"样式"_s);
    settingsdialog::showFontRow(*txtMainFont, MainFont, MainTextColor);
    const std::pair<QLineEdit *, float> lengths[] = {
        {txtTitleHeight, TitleHeight}, {txtSubHeight, SubHeight},     {txtHeadHeight, HeadHeight},
        {txtTuLiWidth, TuLiWidth},     {txtMainHeight, MainHeight},   {txtMainWidth, MainWidth},
        {txtBorderWidth, BorderWidth}, {txtInsideWidth, InsideWidth}, {txtOffsetL, OffsetL},
        {txtOffsetT, OffsetT}};
    for (const auto &[box, value] : lengths)
        box->setText(settingsdialog::lengthText(value));
    settingsdialog::setSwatchColor(*lblGridColor, GridColor);

    // Form_Load can run more than once on the same dialog, and without clearing each run would add
    // the items again.
    for (QComboBox *list : {cboBeginYear, cboEndYear, cboBeginMonth, cboEndMonth})
        list->clear();
    // The range is only what the list offers; another year can be typed and is judged by
    // periodYear.
    for (int year = 2000; year <= 2050; ++year) {
        cboBeginYear->addItem(QString::number(year));
        cboEndYear->addItem(QString::number(year));
    }
    for (int month = 1; month <= 12; ++month) {
        cboBeginMonth->addItem(QString::number(month));
        cboEndMonth->addItem(QString::number(month));
    }
    txtSubName->setText(SubTitle);
    // SubTitle stays on show when HeTongDuan is not among the numerals. When it is, sectionChanged
    // is called directly, because selecting the index that is already current emits no signal.
    const int numeral = cboHeTongDuan->findText(HeTongDuan);
    if (numeral >= 0) {
        cboHeTongDuan->setCurrentIndex(numeral);
        settingsdialog::sectionChanged(*cboHeTongDuan, *txtSubName);
    }
    // Has to follow the filling, since the first item added to an empty list becomes its current
    // text. Setting the edit text also shows a year that the list does not offer.
    cboBeginYear->setEditText(QString::number(BeginYear));
    cboBeginMonth->setEditText(QString::number(BeginMonth));
    cboEndYear->setEditText(QString::number(EndYear));
    cboEndMonth->setEditText(QString::number(EndMonth));
}

void frmBackProperty::cmdOK_Click()
{
    // The period is read into locals and checked before any field changes, so a refusal leaves all
    // the caller's values as they were.
    const qint16 beginYear = periodYear(cboBeginYear->currentText(), BeginYear);
    const qint16 endYear = periodYear(cboEndYear->currentText(), EndYear);
    const qint16 beginMonth = periodMonth(cboBeginMonth->currentText(), BeginMonth);
    const qint16 endMonth = periodMonth(cboEndMonth->currentText(), EndMonth);
    // Both dates become month counts: December 2021 is 24264 and January 2022 is 24265. Equal
    // months pass, giving a period within one month. The sums are done in int, as 9999 * 12 would
    // not fit qint16.
    if (endYear * 12 + endMonth < beginYear * 12 + beginMonth) {
        ui::messageBox(u"完工日期不能在开工日期之前，请重新设置！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
        return;
    }
    BeginYear = beginYear;
    EndYear = endYear;
    BeginMonth = beginMonth;
    EndMonth = endMonth;
    OK = true;

    // Each current value is passed along as the fallback for a box that holds no usable number.
    TitleHeight = lengthFrom(*txtTitleHeight, TitleHeight, shortestRow);
    SubHeight = lengthFrom(*txtSubHeight, SubHeight, shortestRow);
    HeadHeight = lengthFrom(*txtHeadHeight, HeadHeight, shortestRow);
    TuLiWidth = lengthFrom(*txtTuLiWidth, TuLiWidth, narrowestArea);
    MainWidth = lengthFrom(*txtMainWidth, MainWidth, narrowestArea);
    MainHeight = lengthFrom(*txtMainHeight, MainHeight, narrowestArea);
    BorderWidth = lengthFrom(*txtBorderWidth, BorderWidth, thinnestLine);
    InsideWidth = lengthFrom(*txtInsideWidth, InsideWidth, thinnestLine);
    OffsetL = lengthFrom(*txtOffsetL, OffsetL);
    OffsetT = lengthFrom(*txtOffsetT, OffsetT);

    Title = txtTitleName->text();
    // The font is written through the caller's pointer, so the caller's own object changes here.
    settingsdialog::readFontRow(*txtTitleName, TitleFont, TitleTextColor);
    HeTongDuan = cboHeTongDuan->currentText();
    settingsdialog::readFontRow(*txtSubName, SubFont, SubTextColor);
    settingsdialog::readFontRow(*txtMainFont, MainFont, MainTextColor);
    GridColor = settingsdialog::swatchColor(*lblGridColor);
    accept();
}

void frmBackProperty::cmdCancel_Click()
{
    OK = false;
    reject();
}

bool frmBackProperty::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblGridColor && event->type() == QEvent::MouseButtonRelease) {
        settingsdialog::pickColor(CommonDialog1, *lblGridColor);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // The period lists take typed digits only; every other character, Backspace included, is dropped.
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        // Keys without text, such as the arrows, pass through. The test below 128 is needed
        // because isDigit also accepts digits of other scripts, full-width ones included.
        if (!typed.isEmpty() && !(typed.size() == 1 && typed[0].isDigit() && typed[0].unicode() < 128)) return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace charts
