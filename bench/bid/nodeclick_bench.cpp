// A click on a page-tree node between two filled persons, and between two filled machinery pages: the show
// routine fills the whole page over the other one in the grid (the kind stays, so nothing is loaded). The
// target is under 16 ms a click on this machine class.
#include "bid/document/frmchild.h"
#include "bid/files/newbid.h"
#include "controls/frame/orvanxpframe.h"
#include "grid/view/qgrid2.h"

#include "platform/widgets/tree.h"

#include "tests/bid/document/recordinghost.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Every mapped text of a person or a machinery row filled, distinct between the two pages.
void fillPerson(bidmodel::RenYuan &person, int n)
{
    for (QString *text : {&person.Name, &person.Age, &person.CurrentMajor, &person.Title, &person.GeneralPost,
                          &person.CurrentPost, &person.GraduateYear, &person.GraduateMonth, &person.GraduateSchool,
                          &person.SchoolMajor, &person.SchoolMajorTag, &person.SchoolingLenth})
        *text = u"人员资料%1"_s.arg(n);
    for (int k = 1; k <= 16; ++k) {
        const auto line = person.JingLis.Item(k);
        line->BeginEndYear = u"199%1-200%2"_s.arg(n).arg(k % 10);
        line->ProjectName = u"某高速公路第%1合同段路基工程%2"_s.arg(k).arg(n);
        line->ProjectPost = u"技术负责人%1"_s.arg(n);
        line->Remark = u"备注%1"_s.arg(n);
    }
}

void fillMachinery(bidmodel::MachinePage &page, int n)
{
    for (int k = 1; k <= 20; ++k) {
        const auto row = page.cJiXies.Item(k);
        for (QString *text : {&row->MC, &row->XingHao, &row->GongLv, &row->ChangPai, &row->ShuLiang, &row->YongYou,
                              &row->XinGou, &row->ZuLin, &row->XinJiuChengDu, &row->JinChangShiJian})
            *text = u"机械%1-%2"_s.arg(n).arg(k);
    }
}

struct Window
{
    Window()
    {
        host.basetFolder = QStringLiteral(QUENDA_BASET_DIR);
        child.Form_Load();
        bidfiles::fillNewBid(child.document());
        for (QWidget *widget : std::initializer_list<QWidget *>{child.Frame[0], child.Frame[1], child.QG})
            widget->show();
        child.resize(1200, 800);
        child.show();
        QApplication::processEvents();
    }
    void click(const QString &key)
    {
        const auto node = child.document().Tr0.Nodes().Item(key);
        child.document().Tr0.setSelectedItem(node.get());
        child.NodeClick(node.get());
        host.calls.clear();
    }

    RecordingHost host;
    biddocument::frmChild child{host};
};

void BM_NodeClickBetweenPersons(benchmark::State &state)
{
    Window window;
    window.child.LoadQG(2);
    window.child.document().Tr0.setSelectedItem(window.child.document().Tr0.Nodes().Item(u"RenYuan1"_s).get());
    window.child.AddMan();
    fillPerson(*window.child.RenYuans().Item(1), 1);
    fillPerson(*window.child.RenYuans().Item(2), 2);
    bool first = true;
    for (auto _ : state) {
        window.click(first ? u"RenYuan1"_s : u"RenYuan2"_s);
        first = !first;
    }
    window.child.setIsDirty(false);
}
BENCHMARK(BM_NodeClickBetweenPersons)->Unit(benchmark::kMillisecond);

void BM_NodeClickBetweenMachineryPages(benchmark::State &state)
{
    Window window;
    window.click(u"JiXie1"_s);
    window.child.AddMachinePage();
    fillMachinery(*window.child.MachinePages().Item(1), 1);
    fillMachinery(*window.child.MachinePages().Item(2), 2);
    bool first = true;
    for (auto _ : state) {
        window.click(first ? u"JiXie1"_s : u"JiXie2"_s);
        first = !first;
    }
    window.child.setIsDirty(false);
}
BENCHMARK(BM_NodeClickBetweenMachineryPages)->Unit(benchmark::kMillisecond);

} // namespace
