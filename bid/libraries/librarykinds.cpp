/*
 * Supplies the button strips, list columns and new entries that set the three library windows and
 * their editors apart. The first string of a button or column is a key, not a label: the window
 * binds its commands to button names and reads entry texts by column key, so a key changed here
 * must also change where it is used. Positions and widths are in twips. New entries get their ID
 * from the caller, which also keeps the counter.
 */
#include "bid/libraries/librarykinds.h"

using namespace Qt::StringLiterals;

namespace bidlibraries {

namespace {

// Buttons 915 twips wide, 960 apart from firstLeft.
QList<ButtonPlace> strip(const QList<QString> &names, const QList<QString> &captions, int firstLeft)
{
    // names and captions run in parallel, so both lists need the same length and order. The step
    // of 960 leaves 45 twips between buttons: from 60 they stand at 60, 1020, 1980 and so on.
    QList<ButtonPlace> buttons;
    for (int i = 0; i < names.size(); ++i)
        buttons.append({names[i], captions[i], firstLeft + 960 * i, 915});
    return buttons;
}

// Only the caption of the add button differs between the machinery and instrument windows.
QList<ButtonPlace> pageWindowButtons(const QString &addCaption)
{
    QList<ButtonPlace> buttons = strip({u"cmdAdd"_s, u"cmdDelete"_s, u"cmdEdit"_s, u"cmdDeleteAll"_s, u"cmdSelectAll"_s,
                                        u"cmdReverse"_s, u"cmdCancel"_s, u"cmdSave"_s},
                                       {addCaption, u"删除选定"_s, u"编辑选择"_s, u"全部删除"_s, u"全部选定"_s,
                                        u"反向选择"_s, u"关闭窗口"_s, u"保存修改"_s},
                                       0);
    // The eight buttons above fill the steps from 0 to 6720, so the next free step is 8 * 960 =
    // 7680. The wider buttons keep the gap of 45: 7680 + 1455 + 45 = 9180, and 9180 + 1275 + 45 =
    // 10500. A button added to the strip above means moving these three.
    buttons.append({u"cmdAddToEnd"_s, u"追加到当前页尾"_s, 7680, 1455});
    buttons.append({u"cmdAddToRow"_s, u"添加到选定行"_s, 9180, 1275});
    buttons.append({u"cmdAddNewPage"_s, u"另起新页添加"_s, 10500, 1275});
    return buttons;
}

// Cancel, finish and add-next, 1095 twips wide, at the lefts given.
QList<ButtonPlace> editorStrip(int cancelLeft, int okLeft, int nextLeft)
{
    return {{u"cmdCancel"_s, u"取消编辑"_s, cancelLeft, 1095},
            {u"cmdOK"_s, u"完成编辑"_s, okLeft, 1095},
            {u"cmdAddNext"_s, u"添加下一个"_s, nextLeft, 1095}};
}

} // namespace

// ---- persons

QList<ButtonPlace> PersonLibraryKind::buttons()
{
    return strip({u"cmdAdd"_s, u"cmdDelete"_s, u"cmdEdit"_s, u"cmdDeleteAll"_s, u"cmdSelectAll"_s, u"cmdReverse"_s,
                  u"cmdSave"_s, u"cmdCancel"_s, u"cmdOK"_s},
                 {u"新添人员"_s, u"删除选定"_s, u"编辑选择"_s, u"全部删除"_s, u"全部选定"_s, u"反向选择"_s,
                  u"保存修改"_s, u"关闭窗口"_s, u"加载选定"_s},
                 60);
}

// Each name must also occur in buttons(), because the window looks its buttons up by name.
QStringList PersonLibraryKind::takingButtons() { return {u"cmdOK"_s, u"cmdSelectAll"_s, u"cmdReverse"_s}; }

QList<ButtonPlace> PersonLibraryKind::editorButtons()
{
    // The zoom buttons take the first two places at a step of 1140, and the shared three go on
    // from there at 2280.
    QList<ButtonPlace> buttons{{u"cmdZoomOut"_s, u"页面放大"_s, 0, 1095}, {u"cmdZoomIn"_s, u"页面缩小"_s, 1140, 1095}};
    buttons.append(editorStrip(2280, 3420, 4560));
    return buttons;
}

// The ID column must stay first: the window shows the ID as the row's own text and fills only the
// later columns through their keys.
QList<ListColumn> PersonLibraryKind::columns()
{
    return {{u"ID"_s, u"人员ID"_s},
            {u"Name"_s, u"姓名"_s},
            {u"Age"_s, u"年龄"_s},
            {u"CurrentMajor"_s, u"专业"_s},
            {u"Title"_s, u"职称"_s},
            {u"GeneralPost"_s, u"职务"_s},
            {u"CurrentPost"_s, u"拟在本合同工程担任职务"_s, 2300},
            {u"GraduateSchool"_s, u"毕业学校"_s},
            {u"GraduateYear"_s, u"毕业年份"_s},
            {u"GraduateMonth"_s, u"毕业月份"_s},
            {u"SchoolMajor"_s, u"专业（系、科）"_s},
            {u"SchoolingLenth"_s, u"学制"_s}};
}

std::shared_ptr<bidmodel::RenYuan> PersonLibraryKind::addNew(Entries &entries, vb::Long ID, bool)
{
    return entries.Add(ID, u"新添人员"_s, true, u"（学校）"_s, u"（专业）"_s, u"专业，"_s);
}

// Add wants a name and placeholder texts at once; CopyRenYuan then brings in the fields of from,
// so the placeholders matter only until the next line.
std::shared_ptr<bidmodel::RenYuan> PersonLibraryKind::addCopy(Entries &entries, vb::Long ID, const Entry &from)
{
    const auto person = entries.Add(ID, from.Name, true, u"（学校）"_s, u"（专业）"_s, u"专业，"_s);
    bidmodel::CopyRenYuan(from, *person);
    return person;
}

QString *PersonLibraryKind::fieldAt(Entry &entry, const pagemaps::ValueCell &cell)
{
    if (cell.line == 0)
        return bidmodel::textField(entry, cell.field);
    const auto line = entry.JingLis.Item(cell.line);
    return line ? bidmodel::textField(*line, cell.field) : nullptr;
}

// ---- machinery

QList<ButtonPlace> MachineryLibraryKind::buttons() { return pageWindowButtons(u"新添机械"_s); }
// A step of 1140 leaves 45 twips between the buttons of 1095; the instrument editor uses 1200 and
// so leaves 105.
QList<ButtonPlace> MachineryLibraryKind::editorButtons() { return editorStrip(60, 1200, 2340); }

QList<ListColumn> MachineryLibraryKind::columns()
{
    return {{u"ID"_s, u"机械ID"_s},
            {u"MC"_s, u"机械名称"_s, 2300},
            {u"XingHao"_s, u"规格型号"_s, 1600},
            {u"GongLv"_s, u"额定功率或容量或吨位"_s, 2300},
            {u"ChangPai"_s, u"厂牌及出厂时间"_s},
            {u"ShuLiang"_s, u"总数量"_s, 900},
            {u"YongYou"_s, u"拥有数量"_s, 900},
            {u"XinGou"_s, u"新购数量"_s, 900},
            {u"ZuLin"_s, u"租赁数量"_s, 900},
            {u"XinJiuChengDu"_s, u"新旧程度(%)"_s, 1200},
            {u"JinChangShiJian"_s, u"预计进场时间"_s}};
}

// The unnamed flag has no effect here: a machine gets the same name from the add command and from
// add-next.
std::shared_ptr<bidmodel::cJiXie> MachineryLibraryKind::addNew(Entries &entries, vb::Long ID, bool)
{
    return entries.Add(ID, indexOf(ID), u"新添机械"_s);
}

// ---- instruments

QList<ButtonPlace> InstrumentLibraryKind::buttons() { return pageWindowButtons(u"新添仪器"_s); }
QList<ButtonPlace> InstrumentLibraryKind::editorButtons() { return editorStrip(60, 1260, 2460); }

QList<ListColumn> InstrumentLibraryKind::columns()
{
    return {{u"ID"_s, u"仪器ID"_s},
            {u"MC"_s, u"仪器设备名称"_s, 2800},
            {u"XingHao"_s, u"规格型号"_s, 1800},
            {u"DanWei"_s, u"单位"_s},
            {u"ShuLiang"_s, u"数量"_s},
            {u"BeiZhu"_s, u"备注"_s, 1900}};
}

// With ID 12 the name is 新添仪器12 when numbered and plain 新添仪器 otherwise. The index is the ID as
// text here, while machinery stores it as a number.
std::shared_ptr<bidmodel::cYiQi> InstrumentLibraryKind::addNew(Entries &entries, vb::Long ID, bool numbered)
{
    const QString name = numbered ? u"新添仪器"_s + QString::number(ID) : u"新添仪器"_s;
    return entries.Add(ID, indexOf(ID), name);
}

} // namespace bidlibraries
