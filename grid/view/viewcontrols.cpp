// The constituent controls of the page view: scroll bars, rulers, the corner box, the two editors, the focus
// rectangle, the rubber-band outlines, the guide lines and the two hints of the page surface. The code that
// uses them places them; here they are made, styled and hidden.
#include "grid/view/qgrid2.h"

#include "grid/view/back.h"
#include "grid/view/boxshape.h"
#include "grid/view/celltextedit.h"
#include "grid/view/lineshape.h"
#include "grid/view/lockpicture.h"
#include "grid/view/pageplacement.h"
#include "grid/view/rulerstrip.h"
#include "grid/view/twips.h"
#include "platform/gdi/fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <cmath>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

// At 15 twips to a pixel this is 125.87 pixels; rounding up to 126 keeps the control from falling
// below it.
constexpr double minimumSideTwips = 1888;

LineShape *guideLine(QWidget *parent)
{
    auto *line = new LineShape(parent);
    line->setBorderStyle(gdi::PenStyle::DashDotDot);
    // Hidden explicitly, as in the other helpers here: Qt shows a child along with its parent
    // unless it has been hidden.
    line->hide();
    return line;
}

LineShape *outlineLine(QWidget *parent)
{
    auto *line = new LineShape(parent);
    line->hide();
    return line;
}

BoxShape *outlineBox(BoxShape::Kind kind, QWidget *parent)
{
    auto *box = new BoxShape(kind, parent);
    box->setBorderStyle(gdi::PenStyle::Dot);
    box->hide();
    return box;
}

QWidget *pictureBox(QWidget *parent)
{
    auto *box = new QWidget(parent);
    // A plain child widget does not paint a background of its own; this makes it fill itself with
    // its palette's Window colour.
    box->setAutoFillBackground(true);
    box->hide();
    return box;
}

} // namespace

// Back1 must exist before this runs, being the parent of the editors and shapes and the sender of
// the last connection. Each control belongs to its Qt parent, which deletes it. Among siblings,
// one made later lies above those made earlier, so the order of creation is also the initial
// stacking order.
void QGrid2::createViewControls()
{
    const int minimumPixels = int(std::ceil(minimumSideTwips / gdi::screenTwipsPerPixel));
    setMinimumSize(minimumPixels, minimumPixels);

    HBar = new QScrollBar(Qt::Horizontal, this);
    VBar = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar *bar : {HBar, VBar}) {
        // The range starts as 0 to 0, so a bar cannot move until a real range is set. This is done
        // before the connections below, so the setup itself calls no change handler.
        bar->setMinimum(0);
        bar->setMaximum(0);
        bar->hide();
    }
    connect(HBar, &QScrollBar::valueChanged, this, [this] { HBar_Change(); });
    connect(VBar, &QScrollBar::valueChanged, this, [this] { VBar_Change(); });
    Label1 = pictureBox(this);
    // palette() hands out a value to copy, so the new colour takes effect only through setPalette.
    QPalette corner = Label1->palette();
    corner.setColor(QPalette::Window, corner.color(QPalette::Button)); // a plain box, not the desk
    Label1->setPalette(corner);
    moveTwips(*Label1, 0, 0, placement::barThickness, placement::barThickness);
    rH = new RulerStrip(this);
    rV = new RulerStrip(this);
    rH->hide();
    rV->hide();
    imgRuler = new QLabel(this);
    imgRuler->hide();
    LH1 = guideLine(this);
    LV1 = guideLine(this);

    // From here on most controls are children of Back1: their coordinates count from its corner,
    // they move with it and are clipped to it.
    Text1 = new CellTextEdit(Back1);
    Text1->setFrameStyle(QFrame::NoFrame);
    // With both bars off, long text cannot bring up a scroll bar that would take room from the
    // editor.
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->hide();
    Text2 = new QLineEdit(Back1);
    Text2->setFrame(false);
    Text2->setAlignment(Qt::AlignCenter);
    Text2->hide();

    FocusRect1 = new BoxShape(BoxShape::Kind::Rectangle, Back1);
    FocusRect1->setBorderWidth(3);
    FocusRect1->hide();
    ShapeRect = outlineBox(BoxShape::Kind::Rectangle, Back1);
    ShapeCircle = outlineBox(BoxShape::Kind::Oval, Back1);
    Shape1 = outlineBox(BoxShape::Kind::Rectangle, Back1);
    Line1 = outlineLine(Back1);
    L1 = outlineLine(Back1);
    L2 = outlineLine(Back1);
    L3 = outlineLine(Back1);
    LV = guideLine(Back1);
    LH = guideLine(Back1);

    lblEmpty = new QLabel(u"双击或拖放表格模板窗体中的表格名称可建立表格"_s, Back1);
    lblEmpty->setFont(gdi::toQFont(gdi::Font{u"黑体"_s, 15}, gdi::screenDpi));
    lblEmpty->setAlignment(Qt::AlignCenter);
    // Sizes the label from its text and font, so it must follow both.
    lblEmpty->adjustSize();
    lblEmpty->hide();
    lblTip = new QLabel(Back1);
    lblTip->setAlignment(Qt::AlignCenter);
    lblTip->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without the fill the label would let Back1 show through, and the white set below would have
    // no effect.
    lblTip->setAutoFillBackground(true);
    QPalette tip = lblTip->palette();
    tip.setColor(QPalette::Window, Qt::white);
    lblTip->setPalette(tip);
    lblTip->hide();
    imgLock = new QLabel(Back1);
    imgLock->setPixmap(lockPicture());
    // The label takes the picture's exact size, so the pixmap has to be set first.
    imgLock->resize(imgLock->pixmap().size());
    imgLock->hide();

    // Connected last, when every control above exists, so a resize during the setup cannot reach
    // the handler with pointers still unset. Naming this as context ends the connection when the
    // grid is destroyed.
    connect(Back1, &Back::Resize, this, [this] { Back1_Resize(); });
}

} // namespace lattix
