// Editing the title and highway lines in place, and ForceRefresh, with which a host brings the page up to
// date: an open editor is committed and hidden, then the page is repainted while PaintMe is True.
#include "grid/view/qgrid2.h"

#include "grid/view/boxshape.h"
#include "grid/view/celltextedit.h"
#include "grid/view/twips.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/zoomedsize.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTextDocument>

#include <algorithm>

namespace lattix {

// The editor lies over the main body's width, one line of the line's font high, centred in the line, with
// the whole text selected. A line that may not be edited only takes the focus.
void QGrid2::editLine(bool title)
{
    if (!Text1->isHidden()) {
        bool cancel = false;
        Text1_Validate(cancel);
    }
    TitleGotFocus = title;
    HighwayGotFocus = !title;
    SubGotFocus = false;
    GotFocus = false;
    FootGotFocus = false;
    if (!(title ? CanEditTableTitle : CanEditHighwayName)) return;
    EditArmed = false;

    const gdi::StdFont &font = title ? *mTitleFont : *mHighWayFont;
    const double Z = m_zoomFactor;
    takeEditorFont(gdi::Font{font.Name(), gdi::zoomedPointSize(font.Size(), Z), font.Bold(), font.Italic(),
                             font.Underline(), font.Strikethrough()});
    const double h = geometryTwips(*Text1).height();
    EditVAlign = 1;
    EditLines = 1;
    EditLineHeight = vb::Single(h);

    const PageLayout &l = m_screenLayout;
    const double lineHeight = double(title ? m_titleHeight : m_highWayHeight) * Z;
    const double lineTop = title ? l.SubTop - double(m_titleHeight) * Z
                                 : l.SubTop - (double(m_titleHeight) + m_highWayHeight) * Z;
    moveTwips(*Text1, l.BodyLeft, lineTop + (lineHeight - h) / 2, double(l.BodyRight) - l.BodyLeft, h);
    Text1->show();
    Text1->raise();
    EditTop = vb::Single(geometryTwips(*Text1).y());
    FocusRect1->hide();
    EditCommitted = false;
    EditorValidated = false;

    QTextOption centred = Text1->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    Text1->document()->setDefaultTextOption(centred);
    QPalette colours = Text1->palette();
    colours.setColor(QPalette::Base, gdi::toQColor(gdi::Color(m_backColor)));
    colours.setColor(QPalette::Text, gdi::toQColor(gdi::Color(title ? m_titleColor : m_highWayColor)));
    Text1->setPalette(colours);
    Text1->setPlainText(title ? m_title : m_highWayTitle);
    Text1->setFocus();
    Text1->selectAll();
    EditArmed = true;
}

void QGrid2::EditTitle()
{
    editLine(true);
}

void QGrid2::EditHighway()
{
    editLine(false);
}

// An open pick list would make the commit wait for a choice; the host's refresh closes the list first, so
// what was typed is committed rather than dropped with the hidden editor.
void QGrid2::ForceRefresh()
{
    commitOpenEditors();
    UserControl_Paint();
}

void QGrid2::commitOpenEditors()
{
    if (!Text1->isHidden()) {
        for (QListWidget *list : {lstHege, lstRiQi, lstUnit})
            list->hide();
        bool cancel = false;
        Text1_Validate(cancel);
        Text1->hide();
    }
    if (!Text2->isHidden()) {
        bool cancel = false;
        Text2_Validate(cancel);
        Text2->hide();
    }
}

} // namespace lattix
