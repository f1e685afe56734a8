#pragma once

#include "bid/files/biddata.h"
#include "bid/files/chartstreams.h"

#include <QString>

#include <memory>

// The project file of one bid: the frame with kind 888800, then from byte 200 seventeen sections, each behind
// the one before with one spare byte between: the page settings, the persons, the pages of the six other paged
// kinds (subcontractors, then special subcontractors), both sets of weights (the tender's, then the bidder's), the
// price index, the slope diagram's stream, the management curve's stream, the period table, the bar chart's
// stream, the nodes of Tr0, the nodes of Tr1. The ID counters travel in the PageCount of their kinds' settings.
namespace bidfiles {

// The three charts of a bid, in the order the file holds them.
struct ProjectCharts
{
    ChartStreamCalls XL; // slope diagram
    ChartStreamCalls GL; // management curve
    ChartStreamCalls ZT; // bar chart
};

// Writes the bid to path through a binfile::SafeSave: every section and chart stream goes to the temporary file,
// which replaces the target only when all of it is written, so a failed save leaves the old file (or none) and
// raises the error (a vb::RuntimeError). Before writing, each counter is copied into its kind's PageCount, the
// only change to the bid; a bid without the settings of a paged kind fails (91) before anything is written.
void saveProjectFile(BidData &bid, const ProjectCharts &charts, const QString &path);

// Reads the project file at path into a fresh bid (its trees showing images): the sections in order, the charts
// through their LoadData into the caller's fresh controls. Then the counters come from the PageCounts, each
// raised to at least the largest ID of its kind, so no page added later takes an ID in use.
// Refusals: a file of another kind (ForeignFileKind, before anything is read); a chart that refuses its stream
// (ChartStreamRefused, nothing after it read); a damaged, cut or inconsistent section, settings without a
// paged kind, or a counter with no room for the next page (binfile::FormatError naming the file and the byte);
// a file that cannot be read (53, 75, 57).
std::unique_ptr<BidData> loadProjectFile(const QString &path, const ProjectCharts &charts,
                                         std::shared_ptr<widgets::ImageList> images);
// The same into a fresh bid the caller made (a document that adds state of its own); on a refusal it holds
// part of the file and is to be thrown away.
void loadProjectFile(const QString &path, const ProjectCharts &charts, BidData &fresh);

} // namespace bidfiles
