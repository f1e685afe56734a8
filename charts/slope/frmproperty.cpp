#include "charts/slope/frmproperty.h"

#include "charts/slope/slopelines.h"
#include "charts/slope/xielvclass.h"
#include "controls/settingsdialog/settingsdialog.h"
#include "platform/vb/numbertext.h"
#include "platform/widgets/updown.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace slopix {

namespace {

const QString formName = u"frmProperty"_s;
constexpr float smallestLength = 0.1f; // mm

// OK's reading of a length box: the number over 10; a text that is no number, a value below 0.1 mm or one no
// Single can hold keeps the line's current value.
float lengthOrCurrent(const QString &text, float current)
{
    const std::optional<double> number = vb::numericValue(text);
    if (!number) return current;
    const float value = float(*number) / 10.0f;
    return std::isfinite(value) && value >= smallestLength ? value : current;
}

float roundedPercent(double value)
{
    return float(std::floor(value * 10 + 0.5) / 10);
}

} // namespace

QString shortDateText(const QDate &date)
{
    return date.isValid() ? date.toString(u"yyyy-M-d"_s) : QString();
}

QDate dateFromShortText(const QString &text)
{
    return QDate::fromString(text.trimmed(), u"yyyy-M-d"_s);
}

frmProperty::frmProperty(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(u"设置线条属性"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    TabStrip1 = new QTabBar(this);
    TabStrip1->addTab(u"外观属性"_s);
    TabStrip1->addTab(u"节点坐标"_s);
    layout->addWidget(TabStrip1);

    Frame1[0] = new QWidget(this);
    auto *look = new QGridLayout(Frame1[0]);
    auto lengthRow = [&](int row, const QString &label, QLineEdit *&box, widgets::UpDown *&spin,
                         const QString &handler) {
        box = new QLineEdit(Frame1[0]);
        spin = new widgets::UpDown(*box, 0, 1000, Frame1[0]);
        look->addWidget(new QLabel(label, Frame1[0]), row, 0);
        look->addWidget(box, row, 1);
        look->addWidget(spin, row, 2);
        connect(box, &QLineEdit::textChanged, this,
                [this, box, handler] { settingsdialog::checkLengthBox(*box, formName, handler); });
    };
    lengthRow(0, u"线宽(0.1mm)："_s, txtWidth, udWidth, u"txtWidth_Change"_s);
    lengthRow(1, u"多线间距(0.1mm)："_s, txtDis, udDis, u"txtDis_Change"_s);
    lengthRow(2, u"短线长度(0.1mm)："_s, txtLenth, uDLenth, u"txtLenth_Change"_s);
    cmbClass = new QComboBox(Frame1[0]);
    for (int workClass = 0; workClass < workClassCount; ++workClass)
        cmbClass->addItem(QString::number(workClass) + u"-"_s + legendText(workClass));
    look->addWidget(new QLabel(u"斜率类型："_s, Frame1[0]), 3, 0);
    look->addWidget(cmbClass, 3, 1, 1, 2);
    lblColor = new QLabel(Frame1[0]);
    lblColor->setFrameShape(QFrame::Box);
    lblColor->setMinimumSize(60, 20);
    lblColor->installEventFilter(this);
    auto *cmdColor = new QPushButton(u"选取颜色…"_s, Frame1[0]);
    connect(cmdColor, &QPushButton::clicked, this, [this] { settingsdialog::pickColor(CommonDialog1, *lblColor); });
    look->addWidget(new QLabel(u"线条颜色："_s, Frame1[0]), 4, 0);
    look->addWidget(lblColor, 4, 1);
    look->addWidget(cmdColor, 4, 2);
    layout->addWidget(Frame1[0]);

    Frame1[1] = new QWidget(this);
    auto *table = new QVBoxLayout(Frame1[1]);
    Grid1 = new QTableWidget(Frame1[1]);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->verticalHeader()->hide();
    Grid1->horizontalHeader()->hide();
    Grid1->setMinimumSize(260, 220);
    table->addWidget(Grid1);
    DTPicker1 = new QDateEdit(Grid1->viewport());
    DTPicker1->setDisplayFormat(u"yyyy-M-d"_s);
    DTPicker1->hide();
    DTPicker1->installEventFilter(this);
    Text1 = new QLineEdit(Grid1->viewport());
    Text1->setFrame(false);
    Text1->hide();
    Text1->installEventFilter(this);
    connect(Grid1, &QTableWidget::cellClicked, this, &frmProperty::Grid1_Click);
    connect(DTPicker1, &QDateEdit::dateChanged, this, &frmProperty::DTPicker1_Change);
    connect(Text1, &QLineEdit::editingFinished, this, &frmProperty::Text1_Validate);
    for (QScrollBar *bar : {Grid1->horizontalScrollBar(), Grid1->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (DTPicker1->isVisible()) placeEditor(*DTPicker1);
            if (Text1->isVisible()) placeEditor(*Text1);
        });
    layout->addWidget(Frame1[1]);
    Frame1[1]->hide();
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) { TabStrip1_Click(index + 1); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(u"取消"_s, this);
    auto *ok = new QPushButton(u"确定"_s, this);
    ok->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &frmProperty::cmdCancel_Click);
    connect(ok, &QPushButton::clicked, this, &frmProperty::cmdOK_Click);
}

frmProperty::~frmProperty() = default;

int frmProperty::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmProperty::Form_Load()
{
    TabStrip1->setCurrentIndex(0);
    m_tab = settingsdialog::switchTab({Frame1[0], Frame1[1]}, 1, m_tab);
    OK = false;
    CorChanged = false;
    const slopix::AllP empty;
    const slopix::AllP &line = AllP ? *AllP : empty;
    cmbClass->setCurrentIndex(line.XieLvClass);
    {
        // The shown values are the line's own; refusing them would be no help.
        const QSignalBlocker quietWidth(txtWidth), quietDis(txtDis), quietLenth(txtLenth);
        txtWidth->setText(settingsdialog::lengthText(line.PenWidthMM));
        txtDis->setText(settingsdialog::lengthText(line.DisMM));
        txtLenth->setText(settingsdialog::lengthText(line.LenthMM));
    }
    settingsdialog::setSwatchColor(*lblColor, line.crColor);
    const bool spaced = line.XieLvClass != XieLvZhunBei;
    const bool ticked = line.XieLvClass == XieLvFangHu || line.XieLvClass == XieLvQiaoLiangXiaBu
        || line.XieLvClass == XieLvQiaoLiangShangBu;
    txtDis->setEnabled(spaced);
    udDis->setEnabled(spaced);
    txtLenth->setEnabled(ticked);
    uDLenth->setEnabled(ticked);

    hideEditors();
    const int n = std::max(0, int(std::min<qsizetype>({cPCount, vDates.size(), vPercents.size()})));
    Grid1->clear();
    Grid1->setColumnCount(3);
    Grid1->setRowCount(1 + n);
    Grid1->setColumnWidth(0, 1000 / 15);
    Grid1->setColumnWidth(1, 1600 / 15);
    Grid1->setColumnWidth(2, 1000 / 15);
    const QStringList headers{u"节点序号"_s, u"日期"_s, u"百分比"_s};
    for (int col = 0; col < 3; ++col)
        Grid1->setItem(0, col, new QTableWidgetItem(headers[col]));
    for (int i = 0; i < n; ++i) {
        Grid1->setItem(i + 1, 0, new QTableWidgetItem(QString::number(i + 1)));
        Grid1->setItem(i + 1, 1, new QTableWidgetItem(shortDateText(vDates[i])));
        Grid1->setItem(i + 1, 2, new QTableWidgetItem(vb::singleText(vPercents[i])));
        for (int col = 1; col < 3; ++col)
            Grid1->item(i + 1, col)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void frmProperty::TabStrip1_Click(int selected)
{
    m_tab = settingsdialog::switchTab({Frame1[0], Frame1[1]}, selected, m_tab);
}

void frmProperty::cmdOK_Click()
{
    if (Text1->isVisible()) Text1_Validate();
    OK = true;
    const slopix::AllP empty;
    const slopix::AllP &line = AllP ? *AllP : empty;
    LineWidth = lengthOrCurrent(txtWidth->text(), line.PenWidthMM);
    LineDis = lengthOrCurrent(txtDis->text(), line.DisMM);
    ShortLenth = lengthOrCurrent(txtLenth->text(), line.LenthMM);
    XieLvClass = qint16(cmbClass->currentIndex());
    LineColor = settingsdialog::swatchColor(*lblColor);

    const int n = Grid1->rowCount() - 1;
    QList<QDate> dates;
    QList<float> percents;
    bool changed = false;
    for (int i = 0; i < n; ++i) {
        const QDate date = dateFromShortText(Grid1->item(i + 1, 1)->text());
        const std::optional<double> number = vb::numericValue(Grid1->item(i + 1, 2)->text());
        const float percent = number ? roundedPercent(*number) : vPercents.value(i);
        dates << (date.isValid() ? date : vDates.value(i));
        percents << percent;
        changed = changed || dates.last() != vDates.value(i) || percent != vPercents.value(i);
    }
    if (changed) {
        CorChanged = true;
        vDates = dates;
        vPercents = percents;
    }
    accept();
}

void frmProperty::cmdCancel_Click()
{
    OK = false;
    CorChanged = false;
    reject();
}

void frmProperty::placeEditor(QWidget &editor)
{
    const QRect cell = Grid1->visualItemRect(Grid1->item(m_row, m_col));
    editor.setGeometry(cell);
    // An editor scrolled under the fixed header row or number column goes behind the grid.
    const bool clear = cell.left() >= 0 && cell.top() >= 0;
    editor.setVisible(clear);
}

void frmProperty::Grid1_Click(int row, int col)
{
    if (row < 1 || col < 1) return;
    m_row = row;
    m_col = col;
    if (col == 1) {
        Text1->hide();
        const QDate date = dateFromShortText(Grid1->item(row, 1)->text());
        const QSignalBlocker quiet(DTPicker1);
        DTPicker1->setDate(date.isValid() ? date : QDate::currentDate());
        placeEditor(*DTPicker1);
        DTPicker1->show();
        DTPicker1->setFocus();
        DTPicker1->raise();
    } else if (col == 2 && !Grid1->item(row, 1)->text().isEmpty()) {
        DTPicker1->hide();
        Text1->setText(Grid1->item(row, 2)->text());
        placeEditor(*Text1);
        Text1->show();
        Text1->setFocus();
        Text1->selectAll();
    }
}

void frmProperty::DTPicker1_Change()
{
    if (m_row >= 1 && m_col == 1) Grid1->item(m_row, 1)->setText(shortDateText(DTPicker1->date()));
}

void frmProperty::Text1_Validate()
{
    if (m_row >= 1 && m_col == 2 && vb::isNumeric(Text1->text())) Grid1->item(m_row, 2)->setText(Text1->text());
    Text1->hide();
}

void frmProperty::hideEditors()
{
    DTPicker1->hide();
    Text1->hide();
}

bool frmProperty::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblColor && event->type() == QEvent::MouseButtonRelease) {
        settingsdialog::pickColor(CommonDialog1, *lblColor);
        return true;
    }
    if ((watched == Text1 || watched == DTPicker1) && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        Text1->hide();
        DTPicker1->hide();
        Grid1->setFocus();
        return true;
    }
    if (watched == DTPicker1 && event->type() == QEvent::FocusOut) {
        DTPicker1_Change();
        DTPicker1->hide();
    }
    if (watched == Text1 && event->type() == QEvent::FocusOut) Text1->hide();
    return QDialog::eventFilter(watched, event);
}

} // namespace slopix
