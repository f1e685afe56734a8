#pragma once

// The nine page settings that a kind's PageBack, a single-table file's header, the document window's fields and
// the page-property dialogs hold under the same names: fonts, offsets and the contract section (not the zoom or
// the page count). Offsets go over as they are; the dialogs' top-offset base is the caller's.
namespace bidmodel {

template <typename From, typename To>
void copyPageSettings(const From &from, To &to)
{
    to.TitleFontBold = from.TitleFontBold;
    to.TitleFontSize = from.TitleFontSize;
    to.SubTitleFontBold = from.SubTitleFontBold;
    to.SubTitleFontSize = from.SubTitleFontSize;
    to.MainFontBold = from.MainFontBold;
    to.MainFontSize = from.MainFontSize;
    to.OffsetL = from.OffsetL;
    to.OffsetT = from.OffsetT;
    to.HeTongDuan = from.HeTongDuan;
}

} // namespace bidmodel
