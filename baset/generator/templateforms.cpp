// The layouts of the printed standard forms, one per page kind. Lengths are twips (56.7 a millimetre); the
// last column of each body takes what the others leave of a body centred on A4 by the kind's left offset.
#include "baset/generator/templateforms.h"

#include "baset/maps/pagesettings.h"

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;
using pagemaps::PageKind;

namespace basetgen {

namespace {

// Gives count equal entries, such as repeated(567, 3) for three rows of 567 twips; a count of 0
// gives an empty list.
QList<float> repeated(float height, int count)
{
    // Parentheses pick the size-and-value constructor; braces would pick the one that takes a list
    // of elements.
    return QList<float>(count, height);
}

// Strings the row heights of a body together from the top down. The length of the result becomes
// the grid's row count, so it has to agree with the page map: a row too many has neither label nor
// value and fails the build, while value cells below the end of a short list are dropped without
// an error.
QList<float> joined(std::initializer_list<QList<float>> parts)
{
    QList<float> all;
    for (const QList<float> &part : parts)
        all += part;
    return all;
}

// The same merged column blocks on every row from row1 to row2.
QList<Span> eachRow(int row1, int row2, std::initializer_list<std::pair<int, int>> columns)
{
    // Each span stays one row high, so every record row keeps ranges of its own: rows 6 to 21 with
    // three column pairs give 16 x 3 = 48 spans.
    QList<Span> spans;
    for (int row = row1; row <= row2; ++row) {
        for (const auto &[col1, col2] : columns)
            spans.append({row, col1, row, col2});
    }
    return spans;
}

// One label per column of a row, from column 1.
QList<Label> rowLabels(int row, const QStringList &texts)
{
    QList<Label> labels;
    // No alignment is passed, so these labels take the default, Centre.
    for (int i = 0; i < texts.size(); ++i)
        labels.append({row, i + 1, texts[i]});
    return labels;
}

// One label per row of a column, from row1.
QList<Label> columnLabels(int row1, int col, const QStringList &texts)
{
    QList<Label> labels;
    // Entry i goes to row row1 + i: eight texts from row 3 end on row 10.
    for (int i = 0; i < texts.size(); ++i)
        labels.append({row1 + i, col, texts[i]});
    return labels;
}

// A page template's name, kind and title, placed on the sheet and zoomed as the kind's pages are.
Form pageOf(const QString &fileName, PageKind kind, const QString &title)
{
    // The pointer is dereferenced at once, so a kind passed here must have default settings.
    const pagemaps::PageSettings &settings = *pagemaps::defaultPageSettings(kind);
    Form f;
    f.fileName = fileName;
    f.kind = kind;
    f.title = title;
    f.offsetL = settings.offsetLTwips;
    f.offsetT = settings.offsetTTwips;
    f.zoom = settings.zoomFactor;
    return f;
}

Form staff()
{
    Form f = pageOf(u"Staff.111"_s, PageKind::Person, u"表2  拟在本合同工程任职的主要人员简历表"_s);
    // Columns 2 to 5 are narrow for the sake of the sentence in row 3; rows 1 and 2 merge them
    // back into one cell of 2438.1 twips.
    f.colWidths = {1786.05f, 680.4f, 396.9f, 396.9f, 963.9f, 680.4f, 1105.65f, 1134, 793.8f, 680.4f, 581.68f};
    // 3 + 2 + 16 = 21 rows: the personal details, two heading rows, then the 16 history rows that
    // the page map fills from row 6.
    f.rowHeights = joined({repeated(567, 3), {396.9f, 453.6f}, repeated(623.7f, 16)});
    f.merges = {{1, 2, 1, 5}, {1, 8, 1, 9},  {1, 10, 1, 11}, {2, 2, 2, 5}, {2, 8, 2, 9},  {2, 10, 2, 11},
                {3, 6, 3, 7}, {4, 1, 4, 11}, {5, 2, 5, 7},   {5, 8, 5, 9}, {5, 10, 5, 11}};
    f.merges += eachRow(6, 21, {{2, 7}, {8, 9}, {10, 11}});
    // A label on a merged block must name the block's first cell, as {4, 1} does for the range
    // over all eleven columns; another cell of the block makes the build fail.
    f.labels = {{1, 1, u"姓  名"_s},           {1, 6, u"年  龄"_s},
                {1, 8, u"专  业"_s},           {2, 1, u"职  称"_s},
                {2, 6, u"职  务"_s},           {2, 8, u"拟在本合同工程\r\n担任职务"_s},
                {3, 1, u"毕业学校"_s},         {3, 3, u"年"_s},
                {3, 5, u"月毕业于"_s},         {3, 10, u"学制"_s},
                {4, 1, u"经    历"_s},         {5, 1, u"起止年月"_s},
                {5, 2, u"参加过的类似项目"_s}, {5, 8, u"担任职务"_s},
                {5, 10, u"备  注"_s}};
    // Row 3 reads as one sentence: "____年__月毕业于（学校）（专业）专业，学制__".
    f.valueAlignments = {{{1, 7, 1, 7}, Centre}, {{3, 1, 3, 11}, Centre}};
    // Without the right lines of columns 2 to 5 and of 9 and 10, the blanks and the words between
    // them read on as text instead of as boxes.
    f.rightLinesOff = {{3, 2, 3, 5}, {3, 9, 3, 10}};
    f.footNotes = {u"注：每人一页，本页不够时可续页（续页注明“续上页”）。"_s};
    return f;
}

Form machinery()
{
    Form f = pageOf(u"Mach.111"_s, PageKind::Machinery, u"表3  拟投入本合同工程的主要施工机械表"_s);
    f.fixedRows = 3;
    f.colWidths = {1360.8f, 1020.6f, 1020.6f, 1134, 680.4f, 680.4f, 680.4f, 680.4f, 793.8f, 1148.68f};
    f.rowHeights = joined({{396.9f, 396.9f, 453.6f}, repeated(538.65f, 20)});
    // The heading is three levels deep: the quantity label spans columns 5 to 8, the subtotal
    // below it takes rows 2 and 3 of column 5, and columns 6 to 8 share a label over three plain
    // cells. A column without subdivisions is merged down all three rows, since its lower cells
    // would otherwise need labels of their own.
    f.merges = {{1, 1, 3, 1}, {1, 2, 3, 2}, {1, 3, 3, 3}, {1, 4, 3, 4},  {1, 5, 1, 8},
                {2, 5, 3, 5}, {2, 6, 2, 8}, {1, 9, 3, 9}, {1, 10, 3, 10}};
    f.labels = {{1, 1, u"机械名称"_s},
                {1, 2, u"规格\r\n型号"_s},
                {1, 3, u"额定功率\r\n(kW)或\r\n容量(m3)\r\n或吨位(t)"_s},
                {1, 4, u"厂牌及\r\n出厂时间"_s},
                {1, 5, u"数量（台）"_s},
                {2, 5, u"小计"_s},
                {2, 6, u"其  中"_s},
                {3, 6, u"拥有"_s},
                {3, 7, u"新购"_s},
                {3, 8, u"租赁"_s},
                {1, 9, u"新旧\r\n程度\r\n(%)"_s},
                {1, 10, u"预计\r\n进场时间"_s}};
    // Columns 1 to 4 lie outside the area, so their values stay left-centred.
    f.valueAlignments = {{{4, 5, 23, 10}, Centre}};
    f.signatureBlock = true;
    return f;
}

Form instruments()
{
    Form f = pageOf(u"YiQi.111"_s, PageKind::Instrument,
                    u"表4  拟配备本合同工程主要的材料试验、测量、质检仪器设备表"_s);
    f.fixedRows = 1;
    f.colWidths = {680.4f, 2835, 2268, 850.5f, 850.5f, 2097.9f};
    f.rowHeights = repeated(567, 21);
    // With no merges, these 6 labels and the 20 x 6 value cells of the page map account for all 21
    // x 6 cells of the body.
    f.labels = rowLabels(1, {u"序号"_s, u"仪器设备名称"_s, u"规格型号"_s, u"单位"_s, u"数量"_s, u"备  注"_s});
    f.valueAlignments = {{{2, 1, 21, 1}, Centre}, {{2, 4, 21, 5}, Centre}};
    f.signatureBlock = true;
    return f;
}

Form fundUse()
{
    Form f = pageOf(u"YongKuan.111"_s, PageKind::FundUse, u"表5  合同用款估算表"_s);
    f.fixedRows = 3;
    // The first three columns exist because the closing rows split at different places: row 25
    // after column 2, row 26 after column 1. Everywhere above they are merged into one period
    // column of 2551.5 twips.
    f.colWidths = {1247.4f, 567, 737.1f, 1984.5f, 1360.8f, 1984.5f, 1360.8f};
    f.rowHeights = joined({{453.6f, 396.9f, 396.9f}, repeated(453.6f, 21), {510.3f, 850.5f}});
    f.merges = {{1, 1, 3, 3}, {1, 4, 1, 7}, {2, 4, 2, 5}, {2, 6, 2, 7}};
    f.merges += eachRow(4, 24, {{1, 3}});
    f.merges += {{25, 1, 25, 2}, {25, 3, 25, 7}, {26, 2, 26, 7}};
    f.labels = {{1, 1, u"从开工日期起算的期限\r\n（月）"_s},
                {1, 4, u"投 标 人 的 估 算"_s},
                {2, 4, u"分    期"_s},
                {2, 6, u"累    计"_s},
                {3, 4, u"金额（元）"_s},
                {3, 5, u"百分比（%）"_s},
                {3, 6, u"金额（元）"_s},
                {3, 7, u"百分比（%）"_s},
                {25, 1, u"投标价（元）"_s},
                {26, 1, u"说  明"_s}};
    // The bid price at row 25 lies in none of these areas and is therefore left-centred; the
    // explanation starts at the top left of its tall cell.
    f.valueAlignments = {{{4, 1, 24, 1}, Centre}, {{4, 4, 24, 7}, RightCentre}, {{26, 2, 26, 2}, TopLeft}};
    f.signatureBlock = true;
    return f;
}

Form landUse()
{
    Form f = pageOf(u"YongDi.111"_s, PageKind::LandUse, u"表6  临时占地计划表"_s);
    f.fixedRows = 2;
    f.colWidths = {1417.5f, 737.1f, 737.1f, 737.1f, 737.1f, 1814.4f, 1474.2f, 907.2f, 912.5f};
    f.rowHeights = joined({repeated(510.3f, 2), repeated(567, 17)});
    f.merges = {{1, 1, 2, 1}, {1, 2, 1, 5}, {1, 6, 2, 6}, {1, 7, 1, 9}};
    f.labels = {{1, 1, u"用  途"_s},
                {1, 2, u"面  积（亩）"_s},
                {2, 2, u"菜地"_s},
                {2, 3, u"水田"_s},
                {2, 4, u"旱地"_s},
                {2, 5, u"果园"_s},
                {1, 6, u"租用时间\r\n（年.月～年.月）"_s},
                {1, 7, u"用 地 位 置"_s},
                {2, 7, u"桩  号"_s},
                {2, 8, u"左侧(m)"_s},
                {2, 9, u"右侧(m)"_s}};
    // Column 1, the purpose of the land, is in neither area and stays left-centred.
    f.valueAlignments = {{{3, 2, 19, 5}, RightCentre}, {{3, 6, 19, 9}, Centre}};
    f.footNotes = {u"注：用地位置以桩号及距路线中线左、右侧的距离表示；面积单位按招标文件规定填写。"_s};
    f.signatureBlock = true;
    return f;
}

// Subcontractors and special subcontractors share one layout; only the title and the first label differ.
Form subcontractors(PageKind kind)
{
    // Any kind other than SpecialSubcontractor gets the file name, title and first label of the
    // ordinary table.
    const bool special = kind == PageKind::SpecialSubcontractor;
    Form f = pageOf(special ? u"FenBaoT.111"_s : u"FenBao.111"_s, kind,
                    special ? u"表8  特殊分包人表"_s : u"表7  分包人表"_s);
    f.colWidths = {2041.2f, 1134, 963.9f, 2438.1f, 1134, 1753.01f};
    f.rowHeights = joined({{623.7f, 623.7f, 510.3f}, repeated(351.54f, 30)});
    // The last range makes the remarks one cell from row 4 to row 33 with a single value for the
    // page, while the content and price columns beside it keep 30 separate rows.
    f.merges = {{1, 2, 1, 3}, {1, 5, 1, 6}, {3, 2, 3, 3}, {3, 4, 3, 6}, {4, 4, 33, 6}};
    f.merges += eachRow(4, 33, {{2, 3}});
    f.labels = {{1, 1, special ? u"特殊分包人名称"_s : u"分包人名称"_s},
                {1, 4, u"地  址"_s},
                {2, 1, u"法定代表人"_s},
                {2, 3, u"营业执照\r\n号码"_s},
                {2, 5, u"资质等级\r\n证书号码"_s},
                {3, 1, u"分包工程内容"_s},
                {3, 2, u"分包值（元）"_s},
                {3, 4, u"备  注"_s}};
    // Alignment is looked up at the first cell of a range, so {4, 4, 4, 4} is enough for the whole
    // remarks block.
    f.valueAlignments = {{{4, 2, 33, 2}, RightCentre}, {{4, 4, 4, 4}, TopLeft}};
    f.signatureBlock = true;
    return f;
}

Form weightCoefficients()
{
    Form f = pageOf(u"TiaoJia.111"_s, PageKind::WeightCoefficients, u"表9  调价公式的近似权重系数表"_s);
    f.tableId = 1;
    f.fixedRows = 2;
    f.colWidths = {793.8f, 2041.2f, 1814.4f, 1134, 1247.4f, 2041.2f};
    f.rowHeights = joined({repeated(510.3f, 2), repeated(623.7f, 8)});
    f.merges = {{1, 1, 2, 1}, {1, 2, 2, 2}, {1, 3, 2, 3}, {1, 4, 1, 5}, {1, 6, 2, 6}, {10, 1, 10, 2}};
    f.labels = {{1, 1, u"序号"_s},
                {1, 2, u"名    称"_s},
                {1, 3, u"招标人提出的\r\n范围（%）"_s},
                {1, 4, u"代    号"_s},
                {2, 4, u"权重"_s},
                {2, 5, u"价格指数"_s},
                {1, 6, u"投标人建议值\r\n（%）"_s}};
    // The order of these rows must match coefficientFields() in the page map. The build compares
    // positions only, so a swapped pair would print values beside the wrong name without an error.
    f.labels += columnLabels(3, 1, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"合计"_s});
    // Seven texts, not eight: in row 10 column 2 is covered by the range of the total, and a label
    // there would fail the build.
    f.labels += columnLabels(
        3, 2, {u"定值部分"_s, u"人工费"_s, u"钢材"_s, u"水泥"_s, u"沥青"_s, u"机械使用费"_s, u"燃料"_s});
    f.labels += columnLabels(3, 4, {u"A"_s, u"B1"_s, u"B2"_s, u"B3"_s, u"B4"_s, u"B5"_s, u"B6"_s, u"—"_s});
    // The dashes are real labels: a cell with neither a label nor a value stops the build.
    f.labels +=
        columnLabels(3, 5, {u"—"_s, u"F01"_s, u"F02"_s, u"F03"_s, u"F04"_s, u"F05"_s, u"F06"_s, u"—"_s});
    // The area also covers the label columns 4 and 5, without effect, because it is consulted for
    // value cells only.
    f.valueAlignments = {{{3, 3, 10, 6}, Centre}};
    f.footNotes = {u"注：价格调整公式 ΔP = P0 [A + (B1×Ft1/F01 + B2×Ft2/F02 + … + B6×Ft6/F06) - 1]"_s,
                   u"A、B1…B6 为权重，F01…F06 为基本价格指数，Ft1…Ft6 为现行价格指数。"_s};
    // Two notes and two signature lines make four foot rows, notes first.
    f.signatureBlock = true;
    return f;
}

Form priceIndex()
{
    Form f = pageOf(u"JiQi.111"_s, PageKind::PriceIndex, u"表10  材料基期价格指数"_s);
    f.tableId = 1;
    f.fixedRows = 1;
    f.colWidths = {2041.2f, 2608.2f, 1474.2f, 1134, 1954.18f};
    f.rowHeights = joined({{680.4f}, repeated(623.7f, 8)});
    // Source and date are entered once for all eight rows, so each is a single range from row 2 to
    // row 9.
    f.merges = {{2, 2, 9, 2}, {2, 3, 9, 3}};
    f.labels =
        rowLabels(1, {u"名    称"_s, u"价格指数来源"_s, u"日    期"_s, u"代  号"_s, u"基期价格指数"_s});
    f.labels += columnLabels(2, 1,
                             {u"定值部分"_s, u"人工费"_s, u"钢材"_s, u"水泥"_s, u"沥青"_s, u"机械使用费"_s,
                              u"燃料"_s, u"合  计"_s});
    f.labels +=
        columnLabels(2, 4, {u"—"_s, u"F01"_s, u"F02"_s, u"F03"_s, u"F04"_s, u"F05"_s, u"F06"_s, u"—"_s});
    f.valueAlignments = {{{2, 1, 9, 5}, Centre}};
    f.signatureBlock = true;
    return f;
}

Form productivityPeriod()
{
    Form f = pageOf(u"ZhouQi.111"_s, PageKind::ProductivityPeriod, u"表6  分项工程生产率和施工周期表"_s);
    f.tableId = 1;
    f.fixedRows = 1;
    f.colWidths = {680.4f, 1757.7f, 793.8f, 963.9f, 1417.5f, 1530.9f, 1020.6f, 1046.98f};
    f.rowHeights = joined({{907.2f}, repeated(793.8f, 10)});
    f.labels = rowLabels(1, {u"序号"_s, u"分项工程"_s, u"单位"_s, u"数量"_s, u"施工规模\r\n（个作业队）"_s,
                             u"生产率\r\n（单位/月·队）"_s, u"施工周期\r\n（月）"_s, u"合  计\r\n（月）"_s});
    // Only column 2, the name of the work item, keeps the left-centred default.
    f.valueAlignments = {{{2, 1, 11, 1}, Centre}, {{2, 3, 11, 8}, Centre}};
    f.signatureBlock = true;
    return f;
}

// A page cut to its first rows for a record editor: its own zoom and top margin, no lines above the body,
// no bands, and nothing that names a page.
Form editorOf(const Form &page, const QString &fileName, int rows)
{
    // Starting from a copy keeps what an editor shares with its page: kind, column widths, left
    // offset, fixed rows and value alignments. Alignment areas may reach below the cut, as the
    // machinery one does to row 23, since only cells that exist are looked up in them.
    Form f = page;
    f.fileName = fileName;
    f.editor = true;
    f.title.clear();
    f.offsetT = 1134;
    f.zoom = 1;
    f.tableId = 0;
    // The cut may not ask for more rows than the page has, which first() requires.
    f.rowHeights = page.rowHeights.first(rows);
    // Only the first row is tested, so a cut must not run through a merged range. Machinery cut at
    // 4 keeps all nine ranges, which end by row 3.
    const auto inside = [rows](const Span &span) { return span.row1 <= rows; };
    f.merges.clear();
    for (const Span &span : page.merges) {
        if (inside(span)) f.merges.append(span);
    }
    f.labels.clear();
    for (const Label &label : page.labels) {
        if (label.row <= rows) f.labels.append(label);
    }
    f.rightLinesOff.clear();
    for (const Span &span : page.rightLinesOff) {
        if (inside(span)) f.rightLinesOff.append(span);
    }
    f.footNotes.clear();
    f.signatureBlock = false;
    return f;
}

} // namespace

QList<Form> pageForms()
{
    // The same order as pageKinds().
    return {staff(),
            machinery(),
            instruments(),
            fundUse(),
            landUse(),
            subcontractors(PageKind::Subcontractor),
            subcontractors(PageKind::SpecialSubcontractor),
            weightCoefficients(),
            priceIndex(),
            productivityPeriod()};
}

QList<Form> editorForms()
{
    // The row counts repeat those of the editor maps: the whole person page, three heading rows
    // plus one machine, one heading row plus one instrument. Labels and values are still checked
    // against the page map, so the instrument's Index cell counts as a value here although its
    // editor map leaves it out.
    return {editorOf(staff(), u"Staff.333"_s, 21), editorOf(machinery(), u"Mach.333"_s, 4),
            editorOf(instruments(), u"YiQi.333"_s, 2)};
}

} // namespace basetgen
