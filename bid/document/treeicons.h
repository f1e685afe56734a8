#pragma once

#include "platform/widgets/imagelist.h"

#include <memory>

// The icons of the page trees, drawn here: 27 pictures of 16 x 16 pixels, by index. 1 to 10 the groups of the
// second tree (fund use, land use, subcontractors, special subcontractors, weights, price index, slope diagram,
// management curve, period table, overall plan), 11 the organisation chart, 12 and 13 the machinery and
// instrument groups, 14 the personnel group and a person, 15 a person selected, then a pair per paged kind
// (page, page selected): 16/17 machinery, 18/19 instruments, 20/21 fund use, 22/23 land use, 24/25
// subcontractors, 26/27 special subcontractors.
namespace biddocument {

constexpr int pageTreeImageCount = 27;

// A new list holding the 27 icons; the pictures themselves are drawn once and shared.
std::shared_ptr<widgets::ImageList> pageTreeImages();

} // namespace biddocument
