// In-place editing: Text1 over a text box's text, Text2 over the note. Enter commits a box's text, Alt+Enter
// breaks its line, Esc drops the edit; losing the focus commits what was typed.
#include "orgchart/control/orvantextbox.h"

#include "controls/background/commonback.h"
#include "orgchart/edit/selectionhandle.h"
#include "orgchart/model/geometry.h"
#include "orgchart/view/pagedrawing.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/types.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/service.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace scrivo {

namespace {
constexpr int iBeam = 110;
constexpr float twipsPerMillimetre = 56.7f;
constexpr float twipsPerPoint = 20;

QString editorText(const QString &stored)
{
    QString text = stored;
    return text.replace(u"\r\n"_s, u"\n"_s);
}

QString storedText(const QString &edited)
{
    QString text = edited;
    return text.replace(u"\n"_s, u"\r\n"_s);
}

int editorLineCount(const QTextEdit &editor)
{
    return wrappedLineCount(editor.toPlainText(), editor.font(), editor.viewport()->width());
}

void setColours(QTextEdit &editor, qint32 text, qint32 back)
{
    QPalette palette = editor.palette();
    palette.setColor(QPalette::Text, gdi::toQColor(text));
    palette.setColor(QPalette::Base, gdi::toQColor(back));
    editor.setPalette(palette);
}

void setAlignment(QTextEdit &editor, Qt::Alignment alignment)
{
    QTextOption option = editor.document()->defaultTextOption();
    option.setAlignment(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    editor.document()->setDefaultTextOption(option);
}

// Lines one em apart, as the boxes are laid out for, whatever the installed face's own spacing.
void keepLinesOneEm(QTextEdit &editor)
{
    QTextBlockFormat lines;
    lines.setLineHeight(gdi::lineMetrics(editor.font()).height, QTextBlockFormat::FixedHeight);
    QTextCursor all(editor.document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(lines);
}

// Runs a handler of an editor, reporting a failure in the control's box under the handler's label.
template <typename Body> void trapped(const QString &label, Body &&body)
{
    try {
        body();
    } catch (const std::exception &error) {
        ui::showControlError(label, error);
    }
}
} // namespace

QTextEdit *makeInPlaceEditor(QWidget *paper)
{
    auto *editor = new QTextEdit(paper);
    editor->setFrameShape(QFrame::NoFrame);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setAcceptRichText(false);
    editor->setLineWrapMode(QTextEdit::WidgetWidth);
    editor->document()->setDocumentMargin(0);
    editor->viewport()->setCursor(QCursor(cursorPicture(iBeam)));
    setAlignment(*editor, Qt::AlignHCenter);
    editor->hide();
    return editor;
}

void OrvanTextBox::startTextEdit(const std::shared_ptr<TextCap> &box, const gdi::Rect &editRect)
{
    if (m_text1Open)
        Text1_Validate();
    const vb::Single z = m_zoomFactor;
    showCursor(iBeam);
    CurObjID = box->ID;
    hideLineHandles();
    PlaceTextHandles(*box);

    m_editRect = editRect;
    m_editBox = box;
    EditLineCount = box->LineCount;
    EditorLive = false;
    Text1->setGeometry(TextCapTextRect(*box, z).toQRect());
    setAlignment(*Text1, box->AlignMent == AlignRight    ? Qt::AlignRight
                         : box->AlignMent == AlignCenter ? Qt::AlignHCenter
                                                         : Qt::AlignLeft);
    setColours(*Text1, box->FontColor, box->HaveFillColor ? box->BackColor : m_page.BackColor);
    // The face and pixel size the box's text is drawn in, so the editor's lines are counted as the box draws them.
    const QFont font = gdi::toQFont(textCapFont(*box, z), gdi::screenDpi);
    Text1->setFont(font);
    EditLineTwips = vb::Single(gdi::realisedPointSize(std::max(double(box->FontSize * z), 1.0)) * twipsPerPoint);
    Text1->setPlainText(editorText(box->Text));
    keepLinesOneEm(*Text1);
    m_text1Open = true;
    Text1->show();
    Text1->raise();
    Text1->setFocus();
    EditorLive = true;

    Back1->setDrawMode(13);
    DrawEditFrame(*box, 0);
}

void OrvanTextBox::startNoteEdit()
{
    const vb::Single z = m_zoomFactor;
    showCursor(iBeam);
    EditorLive = false;
    const auto x = [z](vb::Single mm) { return rnd(mm * z * twipsPerMillimetre * ScreenTwips::PixelsPerTwipX); };
    const auto y = [z](vb::Single mm) { return rnd(mm * z * twipsPerMillimetre * ScreenTwips::PixelsPerTwipY); };
    const PageSettings &p = m_page;
    Text2->setGeometry(x(p.OffsetL + 1), y(p.TitleHeight + p.OffsetT + p.SubHeight + p.MainHeight + 1),
                       x(p.MainWidth - 2), y(p.TipHeight - 2));
    Text2->setPlainText(editorText(p.Tip));
    QFont font(TipFont->Name());
    font.setPointSizeF(std::max(TipFont->Size() * z, 1.0));
    font.setBold(TipFont->Bold());
    font.setItalic(TipFont->Italic());
    font.setStrikeOut(TipFont->Strikethrough());
    font.setUnderline(TipFont->Underline());
    Text2->setFont(font);
    keepLinesOneEm(*Text2);
    setColours(*Text2, p.TipTextColor, gdi::fromQColor(palette().color(QPalette::Base)));
    Text2->moveCursor(QTextCursor::End);
    m_text2Open = true;
    Text2->show();
    Text2->raise();
    Text2->setFocus();
    EditorLive = true;
}

void OrvanTextBox::Text1_Change()
{
    if (!EditorLive || !m_text1Open)
        return;
    const int n = editorLineCount(*Text1);
    if (n > EditLineCount) {
        const vb::Single ppt = ScreenTwips::PixelsPerTwipY;
        const vb::Single top = ((m_editRect.top + m_editRect.bottom) / 2.0f) / ppt - n * EditLineTwips / 2;
        if (top > m_editRect.top / ppt)
            Text1->setGeometry(Text1->x(), rnd(top * ppt), Text1->width(), rnd(n * EditLineTwips * ppt));
    }
    Q_EMIT Change();
}

void OrvanTextBox::Text2_Change()
{
    if (EditorLive && m_text2Open)
        Q_EMIT Change();
}

void OrvanTextBox::Text1_Validate()
{
    trapped(u"Text1_Validate"_s, [this] {
        // An editor whose box has left the chart has nothing to commit into.
        if (!m_editBox || MixedObjs->Item(m_editBox->ID) != m_editBox)
            return dropTextEdit();
        TextCap &box = *m_editBox;
        box.Text = storedText(Text1->toPlainText());
        box.LineCount = editorLineCount(*Text1);
        m_text1Open = false;
        EmptyTextCap(m_editBox, m_zoomFactor);
        DrawTextCap(Back1->hdc(), box, m_pixelsPerMMX, m_pixelsPerMMY, m_zoomFactor);
        Back1->setDrawMode(7);
        DrawEditFrame(box, m_page.BackColor);
        Back1->Refresh();
        Text1->hide();
    });
}

void OrvanTextBox::Text2_Validate()
{
    m_text2Open = false;
    Text2->hide();
    setTip(storedText(Text2->toPlainText()));
}

void OrvanTextBox::dropTextEdit()
{
    m_text1Open = false;
    m_editBox.reset();
    Text1->hide();
}

void OrvanTextBox::commitOpenEdits()
{
    if (m_text1Open)
        Text1_Validate();
    if (m_text2Open)
        Text2_Validate();
}

void OrvanTextBox::ForceTextValidate()
{
    if (m_text1Open)
        Text1_Validate();
}

bool OrvanTextBox::editorKey(QTextEdit &editor, int key, Qt::KeyboardModifiers modifiers)
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    // An edit that Enter or Esc ends gives the focus back to the page: the field's loss of it tells the host
    // (TextNonEditted), and the next edit's gain of it tells it again.
    if (&editor == Text2) {
        if (key != Qt::Key_Escape)
            return false;
        m_text2Open = false;
        Text2->hide();
        Back1->setFocus();
        return true;
    }
    if (enter && held == Qt::AltModifier) {
        trapped(u"Text1_KeyDown"_s, [&] {
            QTextCursor caret = editor.textCursor();
            caret.setPosition(std::min(caret.anchor(), caret.position()));
            caret.insertText(u"\n"_s);
            editor.setTextCursor(caret);
        });
        return true;
    }
    if (enter) {
        if (held == Qt::NoModifier || held == Qt::ShiftModifier) {
            trapped(u"Text1_KeyPress"_s, [this] { Text1_Validate(); });
            if (Text1->isHidden())
                Back1->setFocus();
        }
        return true;
    }
    if (key == Qt::Key_Escape) {
        trapped(u"Text1_KeyPress"_s, [this] { dropTextEdit(); });
        Back1->setFocus();
        return true;
    }
    return false;
}

bool OrvanTextBox::eventFilter(QObject *watched, QEvent *event)
{
    auto *editor = qobject_cast<QTextEdit *>(watched);
    if (!editor || (editor != Text1 && editor != Text2))
        return QWidget::eventFilter(watched, event);
    const QString name = editor == Text1 ? u"Text1"_s : u"Text2"_s;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        bool handled = false;
        ui::atEventEdge(name + u" KeyDown"_s, [&] { handled = editorKey(*editor, key->key(), key->modifiers()); });
        return handled;
    }
    case QEvent::FocusIn:
        ui::atEventEdge(name + u" GotFocus"_s, [this] { Q_EMIT TextEditted(); });
        break;
    case QEvent::FocusOut:
        ui::atEventEdge(name + u" LostFocus"_s, [this, editor] {
            // What was typed is kept: the edit is committed before the field goes.
            if (editor == Text1 && m_text1Open)
                Text1_Validate();
            else if (editor == Text2 && m_text2Open)
                Text2_Validate();
            editor->hide();
            Q_EMIT TextNonEditted();
        });
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace scrivo
