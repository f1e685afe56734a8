#pragma once

#include "platform/vb/numeric.h"

namespace lattix {

struct PageLayout;

// The part of a page a display point (twips on the page surface) falls in. Every region spans the main
// body's left to right edge; a point exactly on an edge lies in none.
enum class PageRegion { None, Highway, Title, SubBand, Body, Foot };

PageRegion regionAt(const PageLayout &layout, vb::Single X, vb::Single Y);
// The table area: the body's width, from the sub-title band's top to the foot band's bottom.
bool inTableArea(const PageLayout &layout, vb::Single X, vb::Single Y);

} // namespace lattix
