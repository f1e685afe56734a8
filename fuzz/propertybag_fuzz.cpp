// The design-time property bags of the grid, the three charts and the organisation chart (the first byte
// chooses). A bag is a list of keys and values, each a text then a variant as the binary files store them;
// the control reads it as its container would hand it over, then draws its page.
#include "fuzz/fuzzing.h"

#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"
#include "grid/view/qgrid2.h"
#include "orgchart/control/orvantextbox.h"

#include "platform/automation/propertybag.h"
#include "platform/binfile/stream.h"

#include <functional>
#include <memory>

namespace {

// What a container keeps of a control: its bag, written and read the control's way.
struct Kind
{
    std::function<std::unique_ptr<QWidget>()> make;
    std::function<void(QWidget &, automation::PropertyBag &)> write;
    std::function<void(QWidget &, const automation::PropertyBag &)> read;
    std::function<void(QWidget &)> place; // as a new control placed in a container
};

template <typename Control> Kind kindOf()
{
    return {[] { return std::make_unique<Control>(); },
            [](QWidget &c, automation::PropertyBag &bag) { static_cast<Control &>(c).UserControl_WriteProperties(bag); },
            [](QWidget &c, const automation::PropertyBag &bag) {
                static_cast<Control &>(c).UserControl_ReadProperties(bag);
            },
            [](QWidget &c) { static_cast<Control &>(c).UserControl_InitProperties(); }};
}

const QList<Kind> &kinds()
{
    static const QList<Kind> all{kindOf<lattix::QGrid2>(), kindOf<slopix::XieLv>(), kindOf<curvana::ManageCurve>(),
                                 kindOf<barrago::HengDao>(), kindOf<scrivo::OrvanTextBox>()};
    return all;
}

// A bag value as its container hands it back: the plain type, or the variant itself for a currency.
QVariant bagValue(const vb::Variant &value)
{
    switch (value.type()) {
    case vb::VarType::Integer:
        return QVariant::fromValue(qint16(value.wholeValue()));
    case vb::VarType::Long:
        return QVariant::fromValue(qint32(value.wholeValue()));
    case vb::VarType::Single:
        return QVariant::fromValue(float(value.realValue()));
    case vb::VarType::Double:
        return QVariant::fromValue(value.realValue());
    case vb::VarType::String:
        return value.textValue();
    case vb::VarType::Boolean:
        return value.wholeValue() != 0;
    default:
        return QVariant::fromValue(value);
    }
}

vb::Variant storedValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<vb::Variant>())
        return value.value<vb::Variant>();
    switch (value.typeId()) {
    case QMetaType::Short:
        return vb::Integer(value.value<qint16>());
    case QMetaType::Int:
        return vb::Long(value.toInt());
    case QMetaType::Float:
        return vb::Single(value.toFloat());
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::Bool:
        return value.toBool();
    default:
        return value.toString();
    }
}

automation::PropertyBag readBag(QByteArray bytes)
{
    automation::PropertyBag bag;
    binfile::Stream in(bytes);
    try {
        while (!in.atEnd()) {
            const QString key = in.getString();
            bag.WriteProperty(key, bagValue(in.getVariant()));
        }
    } catch (const vb::RuntimeError &) {
        // The keys before the damage are the bag.
    }
    return bag;
}

QByteArray writeBag(const automation::PropertyBag &bag)
{
    QByteArray bytes;
    binfile::Stream out(bytes);
    for (const QString &key : bag.keys()) {
        out.putString(key);
        out.putVariant(storedValue(bag.ReadProperty(key)));
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::start();
    const fuzzing::Choice input = fuzzing::choose(data, size, int(kinds().size()));
    const Kind &kind = kinds()[input.kind];
    const auto control = kind.make();
    kind.read(*control, readBag(input.rest));
    fuzzing::paint(*control);
    return 0;
}

QList<QByteArray> quendaFuzzSeeds()
{
    QList<QByteArray> seeds;
    for (int i = 0; i < kinds().size(); ++i) {
        const Kind &kind = kinds()[i];
        const auto control = kind.make();
        automation::PropertyBag bag;
        kind.write(*control, bag);
        seeds << fuzzing::chosen(i, writeBag(bag));
        // A placed control differs from the bag's defaults in more keys.
        kind.place(*control);
        bag.clear();
        kind.write(*control, bag);
        seeds << fuzzing::chosen(i, writeBag(bag));
    }
    return seeds;
}
