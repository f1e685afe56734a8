// The organisation chart's data stream. A stream the reader takes is loaded into a new control, drawn, saved,
// and the saved stream must be taken again. Most inputs are refused by the reader alone, with no control made
// for them.
#include "fuzz/fuzzing.h"

#include "orgchart/control/chartstream.h"
#include "orgchart/control/orvantextbox.h"

#include "platform/binfile/stream.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<scrivo::OrvanTextBox> newChart()
{
    auto chart = std::make_unique<scrivo::OrvanTextBox>();
    chart->UserControl_InitProperties();
    return chart;
}

// What LoadData reads first: the whole stream, refused (a FormatError) before a control is touched.
bool readable(QByteArray bytes)
{
    binfile::Stream in(bytes);
    try {
        scrivo::readChartStream(in);
    } catch (const vb::RuntimeError &) {
        return false;
    }
    return true;
}

QByteArray saved(scrivo::OrvanTextBox &chart)
{
    const QString path = fuzzing::asFile({});
    return chart.SaveData(path, 1) > 0 ? fuzzing::readFile(path) : QByteArray();
}

void addObjects(scrivo::OrvanTextBox &chart)
{
    auto box = std::dynamic_pointer_cast<scrivo::TextCap>(chart.MixedObjs->Add(1, 1));
    box->X = 340;
    box->Y = 170;
    box->Width = 120;
    box->Height = 36;
    box->Text = u"项目经理"_s;
    box->FontName = u"宋体"_s;
    box->FontSize = 10.5f;
    box->BorderWidth = 0.3f;
    box->LineCount = 1;
    auto vertical = std::dynamic_pointer_cast<scrivo::TextCap>(chart.MixedObjs->Add(2, 1));
    vertical->X = 380;
    vertical->Y = 330;
    vertical->Width = 40;
    vertical->Height = 120;
    vertical->Style = 1;
    vertical->Text = u"工\n程\n部"_s;
    vertical->FontName = u"黑体"_s;
    vertical->FontSize = 12;
    vertical->LineCount = 3;
    vertical->BorderStyle = scrivo::LineDash;
    auto line = std::dynamic_pointer_cast<scrivo::LineObj>(chart.MixedObjs->Add(3, 2));
    line->X1 = 400;
    line->Y1 = 206;
    line->X2 = 400;
    line->Y2 = 330;
    line->LineWidth = 0.3f;
    line->ArrowSize = 2.5f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::start();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!readable(bytes))
        return 0;
    const auto chart = newChart();
    if (chart->LoadData(fuzzing::asFile(bytes), 1) < 0)
        qFatal("an organisation chart stream the reader takes does not load");
    fuzzing::paint(*chart);
    const QByteArray again = saved(*chart);
    if (!again.isEmpty() && !readable(again))
        qFatal("an organisation chart stream the control saved does not load");
    return 0;
}

QList<QByteArray> quendaFuzzSeeds()
{
    const auto chart = newChart();
    QList<QByteArray> seeds{saved(*chart)};
    addObjects(*chart);
    chart->setTitle(u"项目管理机构框图"_s);
    seeds << saved(*chart);
    return seeds;
}
