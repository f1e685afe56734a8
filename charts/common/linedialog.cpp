/*
 * Edits one line's width, colour and vertices as texts in controls and hands the result back in
 * fields. exec fills the controls from the caller's fields through Form_Load, and cmdOK_Click
 * reads them back and sets OK. In between, the cell texts of the table hold the edits: a click
 * lays one of two editors over the cell, and the editor writes its value back into that cell.
 * m_row and m_col name the cell being edited and are shared by the click, the editors' handlers
 * and the scrolling.
 */
#include "charts/common/linedialog.h"

#include "charts/common/linemodel.h"
#include "controls/settingsdialog/settingsdialog.h"
#include "platform/vb/numbertext.h"
#include "platform/widgets/updown.h"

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

namespace charts {

namespace {

const QString formName = u"frmProperty"_s;
constexpr float smallestLength = 0.1f; // mm
constexpr int dateColumn = 1;
constexpr int percentColumn = 2;

// Rounds to one decimal with halves going up, below zero too: 12.25 gives floor(122.5 + 0.5) / 10
// = 12.3, while -12.25 gives -12.2.
float roundedPercent(double value)
{
    return float(std::floor(value * 10 + 0.5) / 10);
}

// Turns twips into pixels at 15 to the pixel and drops the remainder: a column of 1000 becomes 66
// pixels, one of 1600 becomes 106.
int twips(int value)
{
    return value / 15;
}

} // namespace

float lengthOrCurrent(const QString &text, float current)
{
    const std::optional<double> number = vb::numericValue(text);
    if (!number) return current;
    // Dividing in single precision makes "1" exactly the 0.1f of smallestLength, so the smallest
    // width passes the test below; "0.9" gives 0.09 and keeps the current value.
    const float value = float(*number) / 10.0f;
    return std::isfinite(value) && value >= smallestLength ? value : current;
}

QString shortDateText(const QDate &date)
{
    // A vertex without a date gets an empty cell, which Grid1_Click and cmdOK_Click both recognise
    // as having no date.
    return date.isValid() ? date.toString(u"yyyy-M-d"_s) : QString();
}

QDate dateFromShortText(const QString &text)
{
    return QDate::fromString(text.trimmed(), u"yyyy-M-d"_s);
}

// Builds the controls that all charts share. lblColor stays null until the derived dialog calls
// addColourRow, so the code that uses it tests for that.
LineDialog::LineDialog(VertexTable table, QWidget *parent) : QDialog(parent), m_table(table)
{
    setWindowTitle(u"设置线条属性"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    TabStrip1 = new QTabBar(this);
    TabStrip1->addTab(u"外观属性"_s);
    TabStrip1->addTab(u"节点坐标"_s);
    layout->addWidget(TabStrip1);

    Frame1[0] = new QWidget(this);
    m_look = new QGridLayout(Frame1[0]);
    addLengthRow(0, u"线宽(0.1mm)："_s, txtWidth, udWidth, u"txtWidth_Change"_s);
    layout->addWidget(Frame1[0]);

    Frame1[1] = new QWidget(this);
    auto *tableLayout = new QVBoxLayout(Frame1[1]);
    Grid1 = new QTableWidget(Frame1[1]);
    // The grid edits nothing itself; every change comes in through DTPicker1 or Text1.
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Both headers are hidden because Form_Load puts the captions into row 0. Vertex i therefore
    // stands in row i + 1.
    Grid1->verticalHeader()->hide();
    Grid1->horizontalHeader()->hide();
    Grid1->setMinimumSize(260, 220);
    tableLayout->addWidget(Grid1);
    // Both editors are children of the viewport, since visualItemRect gives cell rectangles in the
    // viewport's coordinates.
    DTPicker1 = new QDateEdit(Grid1->viewport());
    DTPicker1->setDisplayFormat(u"yyyy-M-d"_s);
    DTPicker1->hide();
    DTPicker1->installEventFilter(this);
    Text1 = new QLineEdit(Grid1->viewport());
    Text1->setFrame(false);
    Text1->hide();
    Text1->installEventFilter(this);
    connect(Grid1, &QTableWidget::cellClicked, this, &LineDialog::Grid1_Click);
    connect(DTPicker1, &QDateEdit::dateChanged, this, &LineDialog::DTPicker1_Change);
    connect(Text1, &QLineEdit::editingFinished, this, &LineDialog::Text1_Validate);
    // Scrolling moves the cells under an open editor, so it is placed again at each step. A hidden
    // editor is left alone and does not come back by scrolling.
    for (QScrollBar *bar : {Grid1->horizontalScrollBar(), Grid1->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (DTPicker1->isVisible()) placeEditor(*DTPicker1);
            if (Text1->isVisible()) placeEditor(*Text1);
        });
    layout->addWidget(Frame1[1]);
    Frame1[1]->hide();
    // The tab bar counts from 0, while TabStrip1_Click and m_tab count from 1.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) { TabStrip1_Click(index + 1); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(u"取消"_s, this);
    auto *ok = new QPushButton(u"确定"_s, this);
    ok->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &LineDialog::cmdCancel_Click);
    connect(ok, &QPushButton::clicked, this, &LineDialog::cmdOK_Click);
}

LineDialog::~LineDialog() = default;

// Creates the box and its spin button and stores them through the reference parameters, so the
// caller's own pointers are set on return.
void LineDialog::addLengthRow(int row, const QString &label, QLineEdit *&box, widgets::UpDown *&spin,
                              const QString &handler)
{
    box = new QLineEdit(Frame1[0]);
    spin = new widgets::UpDown(*box, 0, 1000, Frame1[0]);
    m_look->addWidget(new QLabel(label, Frame1[0]), row, 0);
    m_look->addWidget(box, row, 1);
    m_look->addWidget(spin, row, 2);
    QLineEdit *checked = box;
    connect(box, &QLineEdit::textChanged, this,
            [checked, handler] { settingsdialog::checkLengthBox(*checked, formName, handler); });
}

// The swatch is both display and storage: Form_Load paints it, pickColor gets it to work on, and
// cmdOK_Click reads the colour back from it. Clicking the swatch itself works like the button, by
// way of eventFilter.
void LineDialog::addColourRow(int row)
{
    lblColor = new QLabel(Frame1[0]);
    lblColor->setFrameShape(QFrame::Box);
    lblColor->setMinimumSize(60, 20);
    lblColor->installEventFilter(this);
    auto *cmdColor = new QPushButton(u"选取颜色…"_s, Frame1[0]);
    connect(cmdColor, &QPushButton::clicked, this, [this] { settingsdialog::pickColor(CommonDialog1, *lblColor); });
    m_look->addWidget(new QLabel(u"线条颜色："_s, Frame1[0]), row, 0);
    m_look->addWidget(lblColor, row, 1);
    m_look->addWidget(cmdColor, row, 2);
}

// Reloads at each run, so one dialog object can serve several lines as long as the caller's fields
// are set before the call.
int LineDialog::exec()
{
    Form_Load();
    return QDialog::exec();
}

void LineDialog::Form_Load()
{
    TabStrip1->setCurrentIndex(0);
    // Setting the current index in code raises no tabBarClicked, so the page has to be switched
    // here as well.
    m_tab = settingsdialog::switchTab({Frame1[0], Frame1[1]}, 1, m_tab);
    // Stays false until cmdOK_Click, so closing from the title bar, which bypasses
    // cmdCancel_Click, also counts as a cancel.
    OK = false;
    CorChanged = false;
    // A default line stands in when the caller set none. The type is written charts::AllP because
    // the member AllP hides its name inside the class.
    const charts::AllP empty;
    const charts::AllP &line = AllP ? *AllP : empty;
    {
        // The shown value is the line's own; refusing it would be no help.
        const QSignalBlocker quiet(txtWidth);
        txtWidth->setText(settingsdialog::lengthText(line.PenWidthMM));
    }
    if (lblColor) settingsdialog::setSwatchColor(*lblColor, line.crColor);
    loadLook(line);

    // Done before the cells are replaced: a picker that loses the focus writes into the cell at
    // m_row, which must still exist at that moment.
    hideEditors();
    // The table shows only vertices that every list covers: with cPCount 5, four dates and three
    // percentages it has three vertex rows. A negative count gives none.
    qsizetype n = std::min<qsizetype>(cPCount, vDates.size());
    if (hasPercents()) n = std::min(n, vPercents.size());
    n = std::max<qsizetype>(0, n);
    const QStringList headers = hasPercents() ? QStringList{u"节点序号"_s, u"日期"_s, u"百分比"_s}
                                              : QStringList{u"节点序号"_s, u"日期"_s};
    const int columns = int(headers.size());
    Grid1->clear();
    Grid1->setColumnCount(columns);
    Grid1->setRowCount(int(1 + n));
    const int widths[] = {1000, 1600, 1000};
    for (int col = 0; col < columns; ++col) {
        Grid1->setColumnWidth(col, twips(widths[col]));
        Grid1->setItem(0, col, new QTableWidgetItem(headers[col]));
    }
    // Each cell gets an item, even if its text is empty; cmdOK_Click, placeEditor and the editors
    // use item() without testing for null.
    for (int i = 0; i < n; ++i) {
        Grid1->setItem(i + 1, 0, new QTableWidgetItem(QString::number(i + 1)));
        Grid1->setItem(i + 1, dateColumn, new QTableWidgetItem(shortDateText(vDates[i])));
        if (hasPercents()) Grid1->setItem(i + 1, percentColumn, new QTableWidgetItem(vb::singleText(vPercents[i])));
        for (int col = 1; col < columns; ++col)
            Grid1->item(i + 1, col)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void LineDialog::TabStrip1_Click(int selected)
{
    m_tab = settingsdialog::switchTab({Frame1[0], Frame1[1]}, selected, m_tab);
}

void LineDialog::cmdOK_Click()
{
    // Takes over a percentage still in the open box, as this handler can run before the box has
    // lost the focus.
    if (Text1->isVisible()) Text1_Validate();
    OK = true;
    const charts::AllP empty;
    const charts::AllP &line = AllP ? *AllP : empty;
    LineWidth = lengthOrCurrent(txtWidth->text(), line.PenWidthMM);
    readLook(line);
    if (lblColor) LineColor = settingsdialog::swatchColor(*lblColor);

    const int n = Grid1->rowCount() - 1;
    QList<QDate> dates;
    QList<float> percents;
    bool changed = false;
    for (int i = 0; i < n; ++i) {
        const QDate date = dateFromShortText(Grid1->item(i + 1, dateColumn)->text());
        // A cell that holds no readable date keeps the caller's date. A vertex that had none thus
        // compares equal and does not count as changed.
        dates << (date.isValid() ? date : vDates.value(i));
        changed = changed || dates.last() != vDates.value(i);
        if (!hasPercents()) continue;
        const std::optional<double> number = vb::numericValue(Grid1->item(i + 1, percentColumn)->text());
        // Rounding happens only here; until then the cell shows the percentage as typed.
        percents << (number ? roundedPercent(*number) : vPercents.value(i));
        changed = changed || percents.last() != vPercents.value(i);
    }
    // Without a change both lists stay untouched and CorChanged keeps the false of Form_Load. With
    // one, they are replaced whole, one entry for each vertex row.
    if (changed) {
        CorChanged = true;
        vDates = dates;
        if (hasPercents()) vPercents = percents;
    }
    accept();
}

void LineDialog::cmdCancel_Click()
{
    OK = false;
    CorChanged = false;
    reject();
}

void LineDialog::placeEditor(QWidget &editor)
{
    const QRect cell = Grid1->visualItemRect(Grid1->item(m_row, m_col));
    editor.setGeometry(cell);
    // An editor scrolled under the fixed header row or number column goes behind the grid.
    const bool clear = cell.left() >= 0 && cell.top() >= 0;
    editor.setVisible(clear);
}

void LineDialog::Grid1_Click(int row, int col)
{
    // Row 0 holds the captions and column 0 the vertex numbers; neither can be edited.
    if (row < 1 || col < 1) return;
    if (col == dateColumn) {
        m_row = row;
        m_col = col;
        Text1->hide();
        const QDate date = dateFromShortText(Grid1->item(row, dateColumn)->text());
        // Unblocked, setDate would raise dateChanged and write into the cell on mere opening,
        // today's date if the cell is empty. The picker's date reaches the cell on a pick or when
        // the picker loses the focus.
        const QSignalBlocker quiet(DTPicker1);
        DTPicker1->setDate(date.isValid() ? date : QDate::currentDate());
        placeEditor(*DTPicker1);
        DTPicker1->show();
        DTPicker1->setFocus();
        DTPicker1->raise();
    } else if (col == percentColumn && hasPercents()) {
        m_row = row;
        m_col = col;
        // A vertex without a date gets no percentage editor.
        if (Grid1->item(row, dateColumn)->text().isEmpty()) return;
        DTPicker1->hide();
        Text1->setText(Grid1->item(row, percentColumn)->text());
        placeEditor(*Text1);
        Text1->show();
        Text1->setFocus();
        Text1->selectAll();
    }
}

void LineDialog::DTPicker1_Change()
{
    // Before the first click m_row is 0 and there is no target. The column test keeps a date out
    // of a percentage cell once the text box has taken over m_col.
    if (m_row >= 1 && m_col == dateColumn)
        Grid1->item(m_row, dateColumn)->setText(shortDateText(DTPicker1->date()));
}

// Text that is no number is dropped and the cell keeps its old value; the box closes either way.
void LineDialog::Text1_Validate()
{
    if (m_row >= 1 && m_col == percentColumn && vb::isNumeric(Text1->text()))
        Grid1->item(m_row, percentColumn)->setText(Text1->text());
    Text1->hide();
}

void LineDialog::hideEditors()
{
    DTPicker1->hide();
    Text1->hide();
}

bool LineDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblColor && event->type() == QEvent::MouseButtonRelease) {
        settingsdialog::pickColor(CommonDialog1, *lblColor);
        return true;
    }
    if ((watched == Text1 || watched == DTPicker1) && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        hideEditors();
        Grid1->setFocus();
        // Consuming the key keeps Escape from reaching QDialog, which would reject the whole
        // dialog.
        return true;
    }
    if (watched == DTPicker1 && event->type() == QEvent::FocusOut) {
        DTPicker1_Change();
        DTPicker1->hide();
    }
    // The event still goes on to the box, whose own focus handling raises editingFinished and so
    // runs Text1_Validate; returning true here would lose the typed text.
    if (watched == Text1 && event->type() == QEvent::FocusOut) Text1->hide();
    return QDialog::eventFilter(watched, event);
}

} // namespace charts
