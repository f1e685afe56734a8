// The table file members of the control: SaveData writes the page shown, LoadData and LoadDataNoPainting read a
// file into a page aside and show it only when the whole file is good.
#include "grid/model/objectref.h"
#include "grid/model/structedit.h"
#include "grid/store/passworddialogs.h"
#include "grid/store/tablefile.h"
#include "grid/view/back.h"
#include "grid/view/boxshape.h"
#include "grid/view/celltextedit.h"
#include "grid/view/qgrid2.h"

#include "platform/binfile/file.h"
#include "platform/cipher/verifier.h"
#include "platform/ui/service.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

#include <optional>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

tablefile::TableInfo tableInfoOf(const QGrid2 &grid)
{
    return {grid.TableID,   grid.TableTag, grid.FileTitle, grid.CanEditTableTitle, grid.CanEditHighwayName,
            grid.Score,     grid.Passed,
            {grid.page().LastLineID, grid.page().LastCircleID, grid.page().LastTriID, grid.page().LastRectID,
             grid.page().LastTextID}};
}

// The box of a load that failed: the file name and, behind it, where its records begin (0 when the head
// could not be read); a damaged file's description says at which byte.
void showLoadFailure(const std::exception &error, const QString &fileName, qint64 start)
{
    const auto *runtime = dynamic_cast<const vb::RuntimeError *>(&error);
    if (runtime && runtime->number() == vb::ErrorNumber::PermissionDenied) {
        ui::messageBox(u"系统忙，暂不能响应您的操作，请梢后再试！"_s, ui::Icon::Information, ui::Buttons::Ok,
                       u"提示消息"_s);
        return;
    }
    const QString description = runtime ? runtime->description() : QString::fromLocal8Bit(error.what());
    ui::messageBox(u"部件发生异常，不能打开指定的文件，请指定正确的文件格式，或文件已经损坏！\r\n"_s + description
                       + u"\r\n"_s + fileName + QString::number(start),
                   ui::Icon::Information, ui::Buttons::Ok, u"Errer Code:LoadData"_s);
}

// The password of a protected table, asked for once the whole file has been read; the typed text is checked
// against the verifier the file holds.
bool tablePasswordOpens(QWidget *grid, const GridPage &page)
{
    frmTablePassword form(grid);
    form.showExplanation(frmTablePassword::Explanation::Table);
    form.exec();
    return cipher::verify(page.m_password, form.Password);
}

} // namespace

vb::Long QGrid2::SaveData(QString &FileName)
{
    std::optional<ui::BusyPointer> busy(std::in_place);
    const bool painting = PaintMe;
    PaintMe = false;
    try {
        Q_EMIT BeginSaveData();
        // An open editor's text is saved with the page. An open pick list would make the commit wait for a
        // choice: it is closed first, so what was typed is not lost.
        for (QListWidget *list : {lstHege, lstRiQi, lstUnit}) {
            if (!list->isHidden())
                list->hide();
        }
        if (!Text1->isHidden()) {
            bool cancel = false;
            Text1_Validate(cancel);
            PaintMe = false;
            Text1->hide();
        }
        const QByteArray bytes = tablefile::write(page(), tableInfoOf(*this));
        // Written beside the file and renamed over it when complete: a failed save keeps the old file.
        binfile::writeWholeFile(FileName, bytes);
        PaintMe = true;
        busy.reset();
        Q_EMIT EndSaveData();
        return vb::toLong(bytes.size() + 2);
    } catch (const std::exception &error) {
        PaintMe = painting;
        busy.reset();
        Q_EMIT EndSaveData();
        ui::showControlError(u"SaveData"_s, error);
        return 0;
    }
}

vb::Long QGrid2::LoadData(QString &FileName) { return LoadTableFile(FileName, true); }

vb::Long QGrid2::LoadDataNoPainting(QString &FileName) { return LoadTableFile(FileName, false); }

vb::Long QGrid2::LoadTableFile(const QString &FileName, bool Paint)
{
    std::optional<ui::BusyPointer> busy(std::in_place);
    if (LoadingData) {
        busy.reset();
        ui::messageBox(u"系统忙，暂不能加载您指定的文件，请梢候！"_s, ui::Icon::Information, ui::Buttons::Ok,
                       u"提示消息"_s);
        return -1;
    }
    qint64 start = 0;
    const auto fail = [&](const std::exception &error) {
        LoadingData = false;
        busy.reset();
        Q_EMIT EndLoadData();
        showLoadFailure(error, FileName, start);
        return vb::Long(-1);
    };
    tablefile::Content content;
    try {
        Q_EMIT BeginLoadData();
        LoadingData = true;
        // Nothing of the grid changes until the whole file has been read and checked.
        content = tablefile::readFile(FileName, page(), &start);
        if (content.page.Encrypted) {
            busy.reset();
            // A wrong or empty entry leaves the grid as it was; what follows is the host's choice.
            if (!tablePasswordOpens(this, content.page)) {
                LoadingData = false;
                Q_EMIT TablePasswordInvalid();
                return 0;
            }
            busy.emplace();
        }
    } catch (const std::exception &error) {
        return fail(error);
    }

    try {
        showTableFile(content);
        if (Paint)
            UserControl_Paint();
        else
            ChangeRc();
        if (m_rows == 0 && m_cols == 0)
            lblEmpty->show();
    } catch (const std::exception &error) {
        // Only a host's handler can fail here; the page is in place and goes on repainting.
        PaintMe = true;
        return fail(error);
    }
    LoadingData = false;
    PaintMe = true;
    Q_EMIT EndLoadData();
    Q_EMIT FireShowTip();
    Q_EMIT MakeAllToolsVisible();
    busy.reset();
    return vb::toLong(content.endPosition + 1);
}

void QGrid2::showTableFile(tablefile::Content &content)
{
    // The editor is dropped without its commit; lists, focus and the empty page's hint go.
    PaintMe = false;
    Text1->clear();
    Text1->hide();
    for (QListWidget *list : {lstHege, lstRiQi, lstUnit}) {
        if (!list->isHidden())
            list->hide();
    }
    FocusRect1->hide();
    lblEmpty->hide();

    replacePage(std::move(content.page));
    const tablefile::TableInfo &info = content.info;
    TableID = info.TableID;
    TableTag = info.TableTag;
    FileTitle = info.FileTitle;
    CanEditTableTitle = info.CanEditTableTitle;
    CanEditHighwayName = info.CanEditHighwayName;
    Score = info.Score;
    Passed = info.Passed;
    // The file keeps the last-ID counters, so objects drawn after a load never take a loaded object's ID; the
    // picked objects of the page that was there name nothing on the loaded one.
    LastLineID = info.objectCounters[0];
    LastCircleID = info.objectCounters[1];
    LastTriID = info.objectCounters[2];
    LastRectID = info.objectCounters[3];
    LastTextID = info.objectCounters[4];
    CurLineID = CurCircleID = CurTriID = CurRectID = CurTextID = -1;
    // The selections and current cells stay inside the new regions, as the count setters keep them.
    for (const RegionCounts &region : {bodyCounts(), subCounts(), footCounts()}) {
        clampSelection(region.fromRow, region.toRow, region.currentRow, region.rows);
        clampSelection(region.fromCol, region.toCol, region.currentCol, region.cols);
        if (region.rows == 0 || region.cols == 0)
            region.gotFocus = false;
    }
    imgPhoto->setPixmap(QPixmap::fromImage(m_photoPicture));
    imgPhoto->setVisible(m_showPhoto);
    // Signers and names already known stay as they are; the file's others are added, each told to the host.
    for (const tablefile::Signer &signer : content.signers) {
        if (!object(CellPasswords).Item(signer.Password))
            object(CellPasswords).Add(signer.Password, signer.SignName);
    }
    for (const tablefile::Unit &unit : content.units) {
        if (!object(cUnits).Item(unit.UnitName)) {
            object(cUnits).Add(unit.UnitName, unit.ContractNo, unit.Tag);
            lstUnit->addItem(unit.UnitName);
        }
    }
    for (const ui::MessageBox &notice : content.notices)
        ui::service().showMessage(notice);
    // The zoom as its setter takes it: no larger than the page allows, with the setter's warning.
    setZoomFactor(m_zoomFactor);
}

} // namespace lattix
