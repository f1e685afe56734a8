// The control's dialog methods: each fills its dialog from the control, runs it, and on OK writes the values
// back, repaints once and raises Change.
#include "orgchart/control/orvantextbox.h"

#include "controls/settingsdialog/settingsdialog.h"
#include "orgchart/control/drawtarget.h"
#include "orgchart/dialogs/frmbackproperty.h"
#include "orgchart/dialogs/frmlineproperty.h"
#include "orgchart/dialogs/frmtextproperty.h"

namespace scrivo {

// Dispatches on what the selected ID turns out to be: the text box cast is tried first, then the
// line cast, and the matching method runs the dialog. An object that passes neither cast is left
// alone.
void OrvanTextBox::SetObjProperty()
{
    // IDs start above zero; Delete and the press methods put -1 here for no selection.
    if (CurObjID <= 0)
        return;
    const MixedObjs::Pointer object = MixedObjs->Item(CurObjID);
    if (const auto box = asTextCap(object))
        SetTextProperty(box);
    else if (const auto line = asLineObj(object))
        SetLineProperty(line);
}

void OrvanTextBox::SetLineProperty(std::shared_ptr<LineObj> mLineObj)
{
    presentObject(mLineObj);
    FrmLineProperty form;
    // The dialog works on its own fields, so a cancelled dialog leaves the line as it was.
    form.LineWidth = mLineObj->LineWidth;
    form.LineColor = mLineObj->LineColor;
    form.ArrowSize = mLineObj->ArrowSize;
    form.exec();
    if (!form.OK)
        return;
    // The accepted values also become the defaults that leftRelease gives to the next line drawn
    // with the mouse.
    mLineObj->LineWidth = CurLineWidth = form.LineWidth;
    mLineObj->LineColor = CurLineColor = form.LineColor;
    mLineObj->ArrowSize = CurLineArrowSize = form.ArrowSize;
    ForceRefresh();
    PlaceLineHandles(*mLineObj);
    Q_EMIT Change();
}

void OrvanTextBox::SetTextProperty(std::shared_ptr<TextCap> mObj)
{
    presentObject(mObj);
    FrmTextProperty form;
    form.mTextCap = mObj;
    form.iWidth = mObj->Width / m_pixelsPerMMX;
    form.iHeight = mObj->Height / m_pixelsPerMMY;
    form.exec();
    if (!form.OK)
        return;
    TextCap &box = *mObj;
    box.AlignMent = TextAlignMentContants(form.iAlignMent);
    box.BackColor = form.iBackColor;
    box.BorderColor = form.iBorderColor;
    box.BorderStyle = OrvanLineStyleConstants(form.iBorderStyle);
    box.BorderWidth = form.iBorderWidth;
    box.FontBold = form.iFontBold;
    box.FontColor = form.iFontColor;
    box.FontItalic = form.iFontItalic;
    box.FontName = form.iFontName;
    box.FontSize = form.iFontSize;
    box.FontStrikethru = form.iFontStrikethru;
    box.FontUnderline = form.iFontUnderline;
    box.HaveFillColor = form.iHaveFillColor;
    box.Height = form.iHeight * m_pixelsPerMMY;
    box.Style = form.iStyle;
    box.Width = form.iWidth * m_pixelsPerMMX;

    // These defaults style the next text box drawn with the mouse. They are read from the box
    // after the writes above, so they hold the converted values.
    CurTextColor = box.FontColor;
    CurTextBackColor = box.BackColor;
    CurTextHaveFillColor = box.HaveFillColor;
    CurTextBorderWidth = box.BorderWidth;
    CurTextAlignment = box.AlignMent;
    CurTextBorderColor = box.BorderColor;
    CurTextStyle = box.Style;
    CurTextFontName = box.FontName;
    CurTextFontSize = box.FontSize;
    CurTextFontBold = box.FontBold;
    CurTextFontItalic = box.FontItalic;
    CurTextFontUnderline = box.FontUnderline;
    CurTextFontStrikethru = box.FontStrikethru;
    ForceRefresh();
    // Width and height may have changed, so the handles are placed again from the new bounds.
    PlaceTextHandles(box);
    Q_EMIT Change();
}

void OrvanTextBox::SetBackProperty()
{
    FrmBackProperty form;
    form.TitleFont = TitleFont;
    form.SubFont = SubFont;
    form.TipFont = TipFont;
    form.Title = m_page.Title;
    form.TitleHeight = m_page.TitleHeight;
    form.TitleTextColor = m_page.TitleTextColor;
    form.SubTitle = settingsdialog::contractSectionText(m_page.HeTongDuan);
    form.SubHeight = m_page.SubHeight;
    form.SubTextColor = m_page.SubTextColor;
    form.MainWidth = m_page.MainWidth;
    // The dialog's main height takes in the note below it. A main height of 200 and a note of 30
    // are shown as 230, and applyBackProperty takes the 30 off again.
    form.MainHeight = m_page.MainHeight + m_page.TipHeight;
    form.GridColor = m_page.LineColor;
    form.BorderWidth = m_page.BorderLineWidth;
    form.InsideWidth = m_page.InsideLineWidth;
    form.OffsetL = m_page.OffsetL;
    form.OffsetT = m_page.OffsetT;
    form.TipTextColor = m_page.TipTextColor;
    form.HeTongDuan = m_page.HeTongDuan;
    form.exec();
    if (form.OK)
        applyBackProperty(form);
}

void OrvanTextBox::applyBackProperty(const FrmBackProperty &form)
{
    // While PaintMe is false the setters below can run one after another without a repaint for
    // each.
    PaintMe = false;
    setTitleHeight(form.TitleHeight);
    setTitleTextColor(form.TitleTextColor);
    setTitle(form.Title);
    setSubHeight(form.SubHeight);
    setSubTextColor(form.SubTextColor);
    // A note taller than the frame would leave no main area: the main height then stays as it was.
    const vb::Single main = form.MainHeight - m_page.TipHeight;
    // With a note of 30, an entered 250 gives a main height of 220, while an entered 20 would give
    // -10 and is ignored.
    setMainHeight(main > 0 ? main : m_page.MainHeight);
    setMainWidth(form.MainWidth);
    setTipTextColor(form.TipTextColor);
    setLineColor(form.GridColor);
    setBorderLineWidth(form.BorderWidth);
    setInsideLineWidth(form.InsideWidth);
    setOffsetL(form.OffsetL);
    setOffsetT(form.OffsetT);
    setHeTongDuan(form.HeTongDuan);
    // Painting is on again before Change is raised, so a handler finds the control in its normal
    // state.
    PaintMe = true;
    ForceRefresh();
    Q_EMIT Change();
}

} // namespace scrivo
