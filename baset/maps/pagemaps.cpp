/*
 * Maps main-body cells to the record fields shown in them, for ten kinds of page and three record
 * editors. Small builders append the cells of each page, and tables() runs them once, on first
 * use, and derives the editor maps from the finished pages. Lookups then only read that constant
 * table, so the references and pointers they return stay valid while the program runs. A cell's
 * line tells whose field it is: 0 for the page or a named object, 1 and up for the row object on
 * that line.
 */
#include "baset/maps/pagemaps.h"

#include <QHash>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace pagemaps {

namespace {

using Column = std::pair<int, QString>;

struct Place
{
    int row;
    int col;
    QString field;
};

// Cells of the page's own fields at fixed places.
void addPageFields(PageMap &map, std::initializer_list<Place> places)
{
    for (const Place &place : places)
        map.cells.append({place.row, place.col, place.field, 0, {}});
}

// Row objects on consecutive rows from firstRow, one row per object, each field in its column.
void addRows(PageMap &map, int firstRow, int lines, std::initializer_list<Column> columns)
{
    for (int line = 1; line <= lines; ++line) {
        for (const auto &[col, field] : columns)
            map.cells.append({firstRow + line - 1, col, field, line, {}});
    }
}

// One field per row, down a column, from firstRow.
void addColumn(PageMap &map, int firstRow, int col, const QStringList &fields, const QString &object = {})
{
    // The line stays 0 although the rows are consecutive: these are several fields of one object,
    // not one object per row.
    for (int i = 0; i < fields.size(); ++i)
        map.cells.append({firstRow + i, col, fields[i], 0, object});
}

// The eight fields of a weight-coefficient or price-index set, top to bottom.
QStringList coefficientFields()
{
    // The order must follow the row labels of both templates, since a field is tied to its label
    // by position alone.
    return {u"GuDing"_s, u"RenGong"_s, u"GangCai"_s, u"ShuiNi"_s,
            u"LiQing"_s, u"JiXie"_s,   u"RanLiao"_s, u"HeJi"_s};
}

PageMap personMap()
{
    // 21 rows and 11 columns, the size of the person template's body.
    PageMap map{PageKind::Person, {}, 21, 11};
    addPageFields(map, {{1, 2, u"Name"_s},
                        {1, 7, u"Age"_s},
                        {1, 10, u"CurrentMajor"_s},
                        {2, 2, u"Title"_s},
                        {2, 7, u"GeneralPost"_s},
                        {2, 10, u"CurrentPost"_s},
                        {3, 2, u"GraduateYear"_s},
                        {3, 4, u"GraduateMonth"_s},
                        {3, 6, u"GraduateSchool"_s},
                        {3, 8, u"SchoolMajor"_s},
                        {3, 9, u"SchoolMajorTag"_s},
                        {3, 11, u"SchoolingLenth"_s}});
    addRows(map, 6, 16,
            {{1, u"BeginEndYear"_s}, {2, u"ProjectName"_s}, {8, u"ProjectPost"_s}, {10, u"Remark"_s}});
    return map;
}

PageMap machineryMap()
{
    PageMap map{PageKind::Machinery, {}, 23, 10};
    addRows(map, 4, 20,
            {{1, u"MC"_s},
             {2, u"XingHao"_s},
             {3, u"GongLv"_s},
             {4, u"ChangPai"_s},
             {5, u"ShuLiang"_s},
             {6, u"YongYou"_s},
             {7, u"XinGou"_s},
             {8, u"ZuLin"_s},
             {9, u"XinJiuChengDu"_s},
             {10, u"JinChangShiJian"_s}});
    return map;
}

PageMap instrumentMap()
{
    PageMap map{PageKind::Instrument, {}, 21, 6};
    addRows(map, 2, 20,
            {{1, u"Index"_s},
             {2, u"MC"_s},
             {3, u"XingHao"_s},
             {4, u"DanWei"_s},
             {5, u"ShuLiang"_s},
             {6, u"BeiZhu"_s}});
    return map;
}

PageMap fundUseMap()
{
    PageMap map{PageKind::FundUse, {}, 26, 7};
    addRows(map, 4, 21,
            {{1, u"ShiJian"_s},
             {4, u"FenQiJinE"_s},
             {5, u"FenQiBaiFenBi"_s},
             {6, u"LeiJiJinE"_s},
             {7, u"LeiJiBaiFenBi"_s}});
    // The 21 lines end on row 24, so these two page fields sit directly below them.
    addPageFields(map, {{25, 3, u"TouBiaoJia"_s}, {26, 2, u"Tips"_s}});
    return map;
}

PageMap landUseMap()
{
    PageMap map{PageKind::LandUse, {}, 19, 9};
    addRows(map, 3, 17,
            {{1, u"YongTu"_s},
             {2, u"MianJiCaiDi"_s},
             {3, u"MianJiShuiTian"_s},
             {4, u"MianJiHanDi"_s},
             {5, u"MianJiGuoYuan"_s},
             {6, u"ShiJian"_s},
             {7, u"ZhuangHao"_s},
             {8, u"ZuoCe"_s},
             {9, u"YouCe"_s}});
    return map;
}

PageMap subcontractorMap(PageKind kind)
{
    PageMap map{kind, {}, 33, 6};
    addPageFields(map, {{1, 2, u"Title"_s},
                        {1, 5, u"Address"_s},
                        {2, 2, u"Name"_s},
                        {2, 4, u"LicenceNumber"_s},
                        {2, 6, u"QuanlityNumber"_s},
                        {4, 4, u"Tips"_s}});
    addRows(map, 4, 30, {{1, u"NeiRong"_s}, {2, u"JiaZhi"_s}});
    return map;
}

PageMap weightCoefficientMap()
{
    PageMap map{PageKind::WeightCoefficients, {}, 10, 6};
    // Both columns use the same eight field names, so only the object name tells the tenderer's
    // range in column 3 from the bidder's value in column 6.
    addColumn(map, 3, 3, coefficientFields(), u"ZhaoBiaoXiShu"_s);
    addColumn(map, 3, 6, coefficientFields(), u"TouBiaoXiShu"_s);
    return map;
}

PageMap priceIndexMap()
{
    PageMap map{PageKind::PriceIndex, {}, 9, 5};
    addPageFields(map, {{2, 2, u"LaiYuan"_s}, {2, 3, u"RiQi"_s}});
    // No object name is passed: the eight indices are fields of the page itself.
    addColumn(map, 2, 5, coefficientFields());
    return map;
}

PageMap productivityPeriodMap()
{
    PageMap map{PageKind::ProductivityPeriod, {}, 11, 8};
    addRows(map, 2, 10,
            {{1, u"XuHao"_s},
             {2, u"XiangMu"_s},
             {3, u"DanWei"_s},
             {4, u"ShuLiang"_s},
             {5, u"GuiMo"_s},
             {6, u"ShengChanLv"_s},
             {7, u"ShiJian"_s},
             {8, u"Total"_s}});
    return map;
}

struct Tables
{
    QHash<int, PageMap> pages;
    QHash<int, PageMap> editors;
};

// Keeps the cells of the first row object and drops page fields, whose line is 0, along with the
// field named in without. Cells keep their page positions, so the machinery editor's values stay
// on row 4, below the heading.
PageMap firstLineOnly(const PageMap &page, int rows, const QString &without = {})
{
    PageMap editor{page.kind, {}, rows, page.minCols};
    for (const ValueCell &cell : page.cells) {
        if (cell.line == 1 && cell.field != without) editor.cells.append(cell);
    }
    return editor;
}

const Tables &tables()
{
    static const Tables built = [] {
        Tables t;
        for (PageMap map :
             {personMap(), machineryMap(), instrumentMap(), fundUseMap(), landUseMap(),
              subcontractorMap(PageKind::Subcontractor), subcontractorMap(PageKind::SpecialSubcontractor),
              weightCoefficientMap(), priceIndexMap(), productivityPeriodMap()})
            t.pages.insert(int(map.kind), std::move(map));
        // The person editor shows the whole page, so its map is a plain copy. This has to follow
        // the loop, because the editors are taken from t.pages.
        t.editors.insert(int(PageKind::Person), t.pages.value(int(PageKind::Person)));
        t.editors.insert(int(PageKind::Machinery), firstLineOnly(t.pages.value(int(PageKind::Machinery)), 4));
        t.editors.insert(int(PageKind::Instrument),
                         firstLineOnly(t.pages.value(int(PageKind::Instrument)), 2, u"Index"_s));
        return t;
    }();
    return built;
}

} // namespace

const QList<PageKind> &pageKinds()
{
    static const QList<PageKind> kinds{PageKind::Person,
                                       PageKind::Machinery,
                                       PageKind::Instrument,
                                       PageKind::FundUse,
                                       PageKind::LandUse,
                                       PageKind::Subcontractor,
                                       PageKind::SpecialSubcontractor,
                                       PageKind::WeightCoefficients,
                                       PageKind::PriceIndex,
                                       PageKind::ProductivityPeriod};
    return kinds;
}

// A kind without a page (or without an editor) has an empty map.
static const PageMap &lookUp(const QHash<int, PageMap> &maps, PageKind kind)
{
    // Static, so that the reference to an empty map remains valid after the return.
    static const PageMap none;
    const auto found = maps.constFind(int(kind));
    return found == maps.constEnd() ? none : *found;
}

const PageMap &pageMap(PageKind kind)
{
    return lookUp(tables().pages, kind);
}

const ValueCell *valueAt(PageKind kind, int row, int col)
{
    for (const ValueCell &cell : pageMap(kind).cells) {
        if (cell.row == row && cell.col == col) return &cell;
    }
    return nullptr;
}

const PageMap &editorMap(PageKind kind)
{
    return lookUp(tables().editors, kind);
}

} // namespace pagemaps
