#pragma once

#include "bid/files/chartstreams.h"
#include "bid/files/records.h"

#include "platform/binfile/stream.h"

#include <QString>

#include <functional>

// The single-table files: one table or chart kind on its own, the documents of the standalone programs and what a
// bid exports and imports. Every one has the frame of fileframe.h with the kind's number at byte 168. A grid kind's
// file holds from byte 200 its page settings (a SoleFileHeader), one spare byte, then its sections; a chart's file
// holds the control's stream at byte 200 and nothing else.
//
// Saves go through a binfile::SafeSave: the file is made whole beside the target and replaces it only when all of
// it is written, so a failed save leaves the old file (or none). Loads read the whole file first; a file of another
// kind is refused with ForeignFileKind before anything of it is read, a cut or damaged one with a
// binfile::FormatError naming the file and the byte.
namespace bidfiles {

// A grid kind's file: the frame, the header at 200, a spare byte, then whatever writeSections puts there (its
// sections, each behind a spare byte after the one before).
void saveSoleTableFile(const QString &path, vb::Long fileKind, const SoleFileHeader &header,
                       const std::function<void(binfile::Stream &)> &writeSections);
// Checks the kind, reads the header, refuses page settings out of bounds (checkPageSettings) and hands
// readSections the stream at the first section; returns the header.
SoleFileHeader loadSoleTableFile(const QString &path, vb::Long fileKind,
                                 const std::function<void(binfile::Stream &)> &readSections);

// A chart's file: the frame, then the chart's stream written by its control at 200.
void saveChartFile(const QString &path, vb::Long fileKind, const ChartStreamCalls &chart);
// Checks the kind, then lets the control read its stream at 200; a stream it refuses raises ChartStreamRefused.
void loadChartFile(const QString &path, vb::Long fileKind, const ChartStreamCalls &chart);

} // namespace bidfiles
