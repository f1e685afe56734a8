// The grid's table file. A file the reader takes is loaded into a new control, drawn, saved, and the saved
// file must load again; a file it refuses must leave the control as it was.
#include "fuzz/fuzzing.h"

#include "grid/store/tablefile.h"
#include "grid/view/qgrid2.h"

#include <QImage>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The page the reader starts from, as a new control has it: made once, only read.
const lattix::QGrid2 &basePage()
{
    static lattix::QGrid2 *base = [] {
        auto *grid = new lattix::QGrid2;
        grid->UserControl_InitProperties();
        return grid;
    }();
    return *base;
}

QByteArray saved(lattix::QGrid2 &grid)
{
    QString path = fuzzing::asFile({});
    return grid.SaveData(path) > 0 ? fuzzing::readFile(path) : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::start();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (bytes.size() > lattix::tablefile::maxFileBytes)
        return 0;
    try {
        lattix::tablefile::read(bytes, basePage().page());
    } catch (const vb::RuntimeError &) {
        return 0; // refused whole: what LoadData shows as a damaged file
    }
    lattix::QGrid2 grid;
    grid.UserControl_InitProperties();
    QString path = fuzzing::asFile(bytes);
    if (grid.LoadData(path) <= 0)
        return 0;
    fuzzing::paint(grid);
    const QByteArray again = saved(grid);
    if (!again.isEmpty()) {
        try {
            lattix::tablefile::read(again, basePage().page());
        } catch (const vb::RuntimeError &error) {
            qFatal("a table file the grid saved does not load: %s", qPrintable(error.description()));
        }
    }
    return 0;
}

QList<QByteArray> quendaFuzzSeeds()
{
    QList<QByteArray> seeds;
    lattix::QGrid2 grid;
    grid.UserControl_InitProperties();
    seeds << saved(grid);

    grid.setCellText(1, 1, u"姓名"_s);
    grid.setCellText(2, 3, u"道路工程 12.5"_s);
    qint32 fromRow = 3, fromCol = 1, toRow = 4, toCol = 2;
    grid.MergeCell(fromRow, fromCol, toRow, toCol);
    grid.setTitle(u"表1  主要人员表"_s);
    auto line = grid.LLines->Add(1);
    line->X1 = 1000;
    line->Y1 = 2000;
    line->X2 = 5000;
    line->Y2 = 2500;
    auto circle = grid.CCircles->Add(1, 255, 2);
    circle->X1 = 3000;
    circle->Y1 = 3000;
    circle->X2 = 3400;
    circle->Y2 = 3300;
    auto text = grid.TextPots->Add(1);
    text->X = 1500;
    text->Y = 4000;
    text->Width = 2000;
    text->Height = 400;
    text->Text = u"说明"_s;
    seeds << saved(grid);

    QImage photo(24, 32, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    grid.setPhotoPicture(photo);
    grid.setShowPhoto(true);
    grid.setPhotoX(7000);
    grid.setPhotoY(3000);
    seeds << saved(grid);
    return seeds;
}
