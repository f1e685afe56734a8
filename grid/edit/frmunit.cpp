/*
 * Builds and runs the modal dialog over the caller's collection of names. The constructor lays the
 * widgets out in twips and wires the buttons; each run refills the tree from the collection, so
 * the collection must be set before exec is called. Adding and deleting change the collection
 * first and then the tree, with the name as the key in both, which keeps the two lists in step
 * while the dialog is open.
 */
#include "grid/edit/frmunit.h"

#include "grid/model/cunits.h"
#include "grid/model/objectref.h"
#include "grid/view/twips.h"
#include "platform/ui/service.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/treeview.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr double formWidthTwips = 6330;
constexpr double formHeightTwips = 3645;

// A small office block: grey for a name, blue for the selected one.
QImage unitPicture(const QColor &colour)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(colour.darker(160));
    painter.setBrush(colour);
    painter.drawRect(3, 2, 9, 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // y takes 4, 7 and 10, which gives three rows of two panes; the last row ends at 12, above the
    // block's bottom edge at 14.
    for (int y = 4; y <= 10; y += 3) {
        painter.drawRect(5, y, 2, 2);
        painter.drawRect(8, y, 2, 2);
    }
    return image;
}

QFrame *rule(QWidget *parent, double topTwips, const QColor &colour)
{
    auto *line = new QFrame(parent);
    line->setAutoFillBackground(true);
    QPalette colours = line->palette();
    colours.setColor(QPalette::Window, colour);
    line->setPalette(colours);
    moveTwips(*line, 0, topTwips, formWidthTwips, 15);
    return line;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, double leftTwips)
{
    auto *cmd = new QPushButton(caption, parent);
    cmd->setObjectName(name);
    // Qt makes a dialog's push buttons auto-default, so a focused one would take Enter; with that
    // off, Enter goes to cmdOK, the only default button.
    cmd->setAutoDefault(false);
    moveTwips(*cmd, leftTwips, 540, 1275, 315);
    return cmd;
}

} // namespace

frmUnit::frmUnit(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmUnit"_s);
    setWindowTitle(u"单位名称管理…"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(formWidthTwips), twipsToPixels(formHeightTwips));

    Label1 = new QLabel(u"单位名称："_s, this);
    moveTwips(*Label1, 120, 120, 915, 255);
    txtName = new QLineEdit(this);
    txtName->setObjectName(u"txtName"_s);
    moveTwips(*txtName, 1020, 60, 5235, 300);
    cmdDelete = button(this, u"cmdDelete"_s, u"删除选定(&D)"_s, 60);
    cmdClose = button(this, u"cmdClose"_s, u"关闭窗口(&L)"_s, 3540);
    cmdOK = button(this, u"cmdOK"_s, u"确认添加(&O)"_s, 4980);
    cmdOK->setDefault(true);
    // The grey rule is 15 twips high, so the white one at 1020 + 15 = 1035 lies directly under it
    // and the pair looks like one engraved line.
    rule(this, 1020, QColor(128, 128, 128));
    rule(this, 1035, Qt::white);
    Label2 = new QLabel(u"下列单位名称元已经存在："_s, this);
    moveTwips(*Label2, 120, 1200, 3195, 255);
    Tr = new widgets::TreeView(this);
    Tr->setObjectName(u"Tr"_s);
    Tr->setHeaderHidden(true);
    Tr->setRootIsDecorated(false);
    moveTwips(*Tr, 60, 1500, 6195, 2055);
    ImageList1 = std::make_shared<widgets::ImageList>();
    ImageList1->Add({}, unitPicture(QColor(150, 150, 150)));
    ImageList1->Add({}, unitPicture(QColor(40, 100, 200)));
    Tr->tree().setImageList(ImageList1);

    connect(cmdOK, &QPushButton::clicked, this, &frmUnit::cmdOK_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmUnit::cmdDelete_Click);
    // Closing always ends in reject, so the dialog's result code says nothing about changes; OK
    // carries that. cmdOK has no link to accept, so several names can be added in one run.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

frmUnit::~frmUnit() = default;

int frmUnit::exec()
{
    Form_Load();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    return QDialog::exec();
}

void frmUnit::Form_Load()
{
    const ui::BusyPointer busy;
    // A dialog object that is run again must not report the changes of its previous run.
    OK = false;
    Tr->Nodes().Clear();
    for (const auto &unit : object(cUnits))
        Tr->Nodes().Add(unit->UnitName, unit->UnitName, 1, 2);
}

void frmUnit::cmdOK_Click()
{
    const QString name = txtName->text();
    if (name.isEmpty()) {
        ui::messageBox(u"不能添加空字符串！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
        return;
    }
    // The lookup doubles as the duplicate test and must come before Add, since the name becomes
    // the key in both the collection and the tree.
    if (object(cUnits).Item(name)) {
        ui::messageBox(u"你输入的单位名称已经存在！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
        txtName->selectAll();
        txtName->setFocus();
        return;
    }
    cUnits->Add(name, {}, vb::Variant::null());
    Tr->Nodes().Add(name, name, 1, 2);
    ui::messageBox(u"添加"_s + name + u"成功！"_s, ui::Icon::Information, ui::Buttons::Ok, u"消息"_s);
    OK = true;
}

void frmUnit::cmdDelete_Click()
{
    // With nothing selected the click does nothing and OK keeps its value.
    const widgets::TreeNode::Pointer node = Tr->SelectedItem();
    if (!node) return;
    // The key is taken once, before either removal, and serves both.
    const QString key = node->Key();
    object(cUnits).Remove(key);
    Tr->Nodes().Remove(key);
    OK = true;
}

} // namespace lattix
