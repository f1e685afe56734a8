// The editor of a text object, Text2: opened over the picked text object's box with its font, colour and
// text; every edit goes into the object at once and raises Changed; leaving the editor hides it and ends the
// edit: the page is repainted over the object's box, which shows the new text, or, when the text was
// emptied, removes the object.
#include "grid/view/qgrid2.h"

#include "grid/model/objectref.h"
#include "grid/view/boxshape.h"
#include "grid/view/drawingobjectpainter.h"
#include "grid/view/twips.h"
#include "platform/gdi/fonts.h"
#include "platform/ui/eventedge.h"

#include <QFocusEvent>
#include <QLineEdit>

#include <functional>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

// Runs a handler when the watched editor loses the focus to another control of the program; switching to
// another window is not leaving the editor.
class FocusOutWatcher : public QObject
{
public:
    FocusOutWatcher(QObject *parent, std::function<void()> handler) : QObject(parent), m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) m_handler();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

} // namespace

void QGrid2::connectTextObjectEditor()
{
    Text2->setCursor(Qt::IBeamCursor);
    connect(Text2, &QLineEdit::textEdited, this,
            [this] { ui::atEventEdge(u"Text2_Change"_s, [this] { Text2_Change(); }); });
    Text2->installEventFilter(new FocusOutWatcher(Text2, [this] {
        ui::atEventEdge(u"Text2_Validate"_s, [this] {
            bool cancel = false;
            Text2_Validate(cancel);
        });
        Text2_LostFocus();
    }));
}

void QGrid2::ShowObjText2()
{
    if (CurTextID < 1) return;
    const TextPot &o = object(object(TextPots).Item(CurTextID));
    Text2->setFont(gdi::toQFont(textObjectFont(o, m_zoomFactor), gdi::screenDpi));
    QPalette colours = Text2->palette();
    colours.setColor(QPalette::Text, gdi::toQColor(gdi::Color(o.ForeColor)));
    colours.setColor(QPalette::Base, gdi::toQColor(gdi::Color(m_backColor)));
    Text2->setPalette(colours);
    Text2->setText(o.Text);
    Text2->selectAll();
    moveTwips(*Text2, Shape1->Left(), Shape1->Top(), Shape1->Width(), Shape1->Height());
    Text2->show();
    Text2->setFocus(Qt::OtherFocusReason);
    Text2->raise();
}

void QGrid2::Text2_Change()
{
    if (CurTextID < 1) return;
    auto o = object(TextPots).Item(CurTextID);
    if (!o) o = TextPots->Add(CurTextID);
    o->Text = Text2->text();
    Q_EMIT Changed();
}

// Cancel is never set: the focus always moves on.
void QGrid2::Text2_Validate(bool &)
{
    if (CurTextID >= 1) {
        if (const auto o = object(TextPots).Item(CurTextID)) {
            const gdi::Rect place = textObjectArea(*o, {m_zoomFactor, PixelsPerTwipX, PixelsPerTwipY});
            if (Text2->text().isEmpty()) TextPots->Remove(CurTextID);
            repaintSurfaceArea(place);
        }
    }
    CurTextID = -1;
}

void QGrid2::Text2_LostFocus()
{
    Text2->hide();
}

} // namespace lattix
