/*
 * Holds one constant row for each kind that travels in a single-table file, and sorts the kinds by
 * how they travel. The command code finds a row by matching the clicked tool's name, takes the
 * dialog texts from it and then branches on procedureOf. The optional columns go with that branch:
 * chart rows name the zoom box an import writes to, while a row's fill function shows its records
 * again after an import.
 */
#include "bid/shell/soletablekinds.h"

#include "bid/document/frmchild.h"

#include <array>

namespace bidshell {

namespace {

namespace k = bidmodel::PageClasses;
using biddocument::frmChild;

// The machinery and land-use imports report their failures as the project file's open does, "( FileOpen )".
const std::array<SoleTableKind, 13> kinds{{
    {k::RenYuan,
     u"SaveRenYuanFile",
     u"LoadRenYuanFile",
     u"Vitaroll文件(*.QRY)|*.QRY",
     u"QRY",
     u"FileSaveRenYuan",
     u"FileOpenRenYuan",
     {}},
    {k::JiXie,
     u"SaveJiXieFile",
     u"LoadJiXieFile",
     u"Gearoll文件(*.QJX)|*.QJX",
     u"QJX",
     u"FileSaveJiXie",
     u"FileOpen",
     {}},
    {k::YiQi,
     u"SaveYiQiFile",
     u"LoadYiQiFile",
     u"Gaugery文件(*.QYQ)|*.QYQ",
     u"QYQ",
     u"FileSaveYiQi",
     u"FileOpenYiQi",
     {}},
    {k::YongKuan,
     u"SaveYongKuanFile",
     u"LoadYongKuanFile",
     u"合同用款估算文件(*.QYK)|*.QYK",
     u"QYK",
     u"FileSaveYongKuan",
     u"FileOpenYongKuan",
     {}},
    {k::YongDi,
     u"SaveYongDiFile",
     u"LoadYongDiFile",
     u"临时用地计划文件(*.QYD)|*.QYD",
     u"QYD",
     u"FileSaveYongDi",
     u"FileOpen",
     {}},
    {k::FenBao,
     u"SaveFenBaoFile",
     u"LoadFenBaoFile",
     u"分包人文件(*.QFB)|*.QFB",
     u"QFB",
     u"FileSaveFenBao",
     u"FileOpenFenBao",
     {}},
    {k::TeShu,
     u"SaveTeShuFile",
     u"LoadTeShuFile",
     u"特殊分包人文件(*.QFBT)|*.QFBT",
     u"QFBT",
     u"FileSaveTeShu",
     u"FileOpenTeShu",
     {}},
    {k::TiaoJia,
     u"SaveTiaoJiaFile",
     u"LoadTiaoJiaFile",
     u"调价公式近似权重系数文件(*.QXS)|*.QXS",
     u"QXS",
     u"FileSaveTiaoJia",
     u"FileOpenTiaoJia",
     {},
     &frmChild::ShowXiShu},
    {k::JiQi,
     u"SaveJiQiFile",
     u"LoadJiQiFile",
     u"材料基期价格指数文件(*.QJQ)|*.QJQ",
     u"QJQ",
     u"FileSaveJiQi",
     u"FileOpenJiQi",
     {},
     &frmChild::ShowJiQi},
    {k::XieLv, u"SaveXieLvFile", u"LoadXieLvFile", u"Inclina文件(*.QXL)|*.QXL", u"QXL", u"FileSaveXL",
     u"FileOpenXL", u"XLZoom"},
    {k::QuXian, u"SaveGuanLiFile", u"LoadGuanLiFile", u"Curvella文件(*.QGL)|*.QGL", u"QGL", u"FileSaveGL",
     u"FileOpenGL", u"GLZoom"},
    {k::ZhouQi,
     u"SaveZhouQiFile",
     u"LoadZhouQiFile",
     u"分项工程生产率和施工周期文件(*.QZQ)|*.QZQ",
     u"QZQ",
     u"FileSaveZhouQi",
     u"FileOpenZhouQi",
     {},
     &frmChild::ShowZhouQi},
    {k::ZongTi, u"SaveZongTiFile", u"LoadZongTiFile", u"施工总体计划文件(*.QZT)|*.QZT", u"QZT", u"FileSaveZT",
     u"FileOpenZT", u"ZTZoom"},
}};

} // namespace

std::span<const SoleTableKind> soleTableKinds()
{
    // The span views the static table, which lives as long as the program, so callers may keep
    // references to its rows.
    return kinds;
}

SoleProcedure procedureOf(const SoleTableKind &kind)
{
    // Chart kinds are taken out first, because the comparison below sorts grid kinds only.
    if (!bidmodel::isGridKind(kind.kind)) return SoleProcedure::Chart;
    // Relies on the numeric order of PageClasses: TeShu and the grid kinds below it are paged,
    // those above it one-page. A new grid kind needs a value on the right side of TeShu.
    return kind.kind <= k::TeShu ? SoleProcedure::Paged : SoleProcedure::OnePage;
}

} // namespace bidshell
