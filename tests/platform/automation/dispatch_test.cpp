/*
 * Calls the properties, invokable methods and signals of a QObject through a table that gives each
 * member a name, a number and a kind, and checks the results, the error numbers and the side
 * effects. Sample does the work and sampleInterface describes it; a test hands both to
 * getProperty, putProperty or callMethod, or to an EventSink that passes emitted signals to a
 * handler. Failures arrive as vb::RuntimeError, which errorOf turns into a plain number. A test
 * that needs a Sample builds its own, so only the constant table is shared between tests.
 */
#include "platform/automation/dispatch.h"
#include "platform/automation/eventsink.h"
#include "platform/vb/error.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A small control with a plain property, a property with arguments, a method with a default argument
// and an event.
class Sample : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Rows READ Rows WRITE setRows)
public:
    int Rows() const { return m_rows; }
    void setRows(int rows) { m_rows = rows; }

    // The key is row * 100 + col, so cells stay apart only while col is from 0 to 99: row 2,
    // column 3 is 203. A cell that was never set reads as an empty text.
    Q_INVOKABLE QString CellText(int row, int col) const { return m_texts.value(row * 100 + col); }
    // The table lists only CellText, as a property. A put with the arguments {2, 3} has to end
    // here, with the new value as the last parameter.
    Q_INVOKABLE void setCellText(int row, int col, const QString &text)
    {
        m_texts.insert(row * 100 + col, text);
        // Emitted after the insert, so a handler that reads the cell finds the new text.
        Q_EMIT CellTextChange(row, col, text);
    }
    // The default argument lets Qt's meta-object system offer the method with one argument as well
    // as with two. The result is the place given, not the new number of rows.
    Q_INVOKABLE int InsertRows(int at, int count = 1)
    {
        m_rows += count;
        return at;
    }
    // Puts the two ends in order, as a by-reference method does.
    Q_INVOKABLE qint32 Order(qint32 &from, qint32 &to)
    {
        if (from > to)
            std::swap(from, to);
        // The swap comes first, so 9 and 2 give 7 and not -7.
        return to - from;
    }
    // Five parameters of different types let one call show five conversions. The list is built
    // from the converted parameters, so the caller sees what the method received: 70000.5 given as
    // number comes back as 70000.
    Q_INVOKABLE QVariant Echo(qint16 integer, qint32 number, bool flag, const QString &text, float single)
    {
        return QVariantList{integer, number, flag, text, single};
    }

Q_SIGNALS:
    void CellTextChange(int row, int col, const QString &text);
    // Effect is the host's answer.
    void DragDrop(const QMimeData *Data, qint32 &Effect, qint16 Button);

private:
    int m_rows = 3;
    QHash<int, QString> m_texts;
};

// CellText has no Q_PROPERTY behind it but is entered as a property, served by the two invokable
// methods. The order of the entries is checked below, and so is the number of events, so a member
// added here changes those expectations too.
const automation::Interface sampleInterface(u"_DSample"_s, {
                                                               {u"Rows"_s, 0x68030001, automation::MemberKind::Property},
                                                               {u"CellText"_s, 0x68030002, automation::MemberKind::Property},
                                                               {u"InsertRows"_s, 0x60030003, automation::MemberKind::Method},
                                                               {u"CellTextChange"_s, 1, automation::MemberKind::Event},
                                                               {u"Order"_s, 0x60030004, automation::MemberKind::Method},
                                                               {u"Echo"_s, 0x60030005, automation::MemberKind::Method},
                                                               {u"DragDrop"_s, 2, automation::MemberKind::Event},
                                                           });

// Gives 0 when the action throws nothing, so 0 can be compared like any error number. Only
// vb::RuntimeError and types derived from it are caught; another exception goes on to the test
// framework.
int errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const vb::RuntimeError &error) {
        return error.number();
    }
    return 0;
}

TEST(Dispatch, PropertiesByNameAndByIdentifier)
{
    Sample sample;
    // Written by a name in lower case and read by number: names match without regard to case, and
    // both keys lead to the same member.
    automation::putProperty(sample, sampleInterface, u"rows"_s, 7);
    EXPECT_EQ(automation::getProperty(sample, sampleInterface, 0x68030001).toInt(), 7);
    // The value stands before the member's own arguments, here row 2 and column 3.
    automation::putProperty(sample, sampleInterface, 0x68030002, u"路基"_s, {2, 3});
    EXPECT_EQ(automation::getProperty(sample, sampleInterface, u"CellText"_s, {2, 3}).toString(), u"路基"_s);
}

TEST(Dispatch, MethodsWithOptionalArguments)
{
    Sample sample;
    // Only the place is given, so the count is 1 and the rows go from 3 to 4; the next call adds 2
    // and reaches 6.
    EXPECT_EQ(automation::callMethod(sample, sampleInterface, 0x60030003, {5}).toInt(), 5);
    EXPECT_EQ(sample.Rows(), 4);
    automation::callMethod(sample, sampleInterface, u"InsertRows"_s, {5, 2});
    EXPECT_EQ(sample.Rows(), 6);
}

TEST(Dispatch, UnknownMembersAndWrongTypesFail)
{
    Sample sample;
    // An unknown name and an unknown number give the same error, 438. A known member given a text
    // that is no number gives 13 instead.
    EXPECT_EQ(errorOf([&] { automation::getProperty(sample, sampleInterface, u"Cols"_s); }), 438);
    EXPECT_EQ(errorOf([&] { automation::getProperty(sample, sampleInterface, 0x12345); }), 438);
    EXPECT_EQ(errorOf([&] { automation::putProperty(sample, sampleInterface, u"Rows"_s, u"abc"_s); }), 13);
}

TEST(Dispatch, TheTableKeepsTheInterfaceOrder)
{
    QStringList names;
    for (const auto &member : sampleInterface.members())
        names << member.name;
    EXPECT_EQ(names, (QStringList{u"Rows"_s, u"CellText"_s, u"InsertRows"_s, u"CellTextChange"_s, u"Order"_s,
                                  u"Echo"_s, u"DragDrop"_s}));
}

// Arguments arrive as VB converts a Variant to the parameter's type: whole numbers round half to even, a value
// out of range is an overflow (never a wrapped number), True is -1, texts must read as numbers.
TEST(Dispatch, ArgumentsConvertAsVbConvertsThem)
{
    Sample sample;
    // The defaults are values that convert without error, so a case varies one argument and leaves
    // the others out of the result.
    const auto echo = [&](const QVariant &integer, const QVariant &number = 0, const QVariant &flag = false,
                          const QVariant &text = u""_s, const QVariant &single = 0) {
        return automation::callMethod(sample, sampleInterface, u"Echo"_s, {integer, number, flag, text, single})
            .toList();
    };
    // Rounding comes before the range check: 32767.4 becomes 32767 and fits, while 32767.5, among
    // the failures below, goes to the even 32768 and overflows. Texts round the same way, with
    // spaces around them ignored, and an empty QVariant counts as 0.
    const struct
    {
        QVariant given;
        qint16 integer;
    } wholeCases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.5f, 2}, {u"2.5"_s, 2}, {u" 12 "_s, 12}, {true, -1}, {QVariant(), 0},
        {qint64(-32768), -32768}, {32767.4, 32767},
    };
    for (const auto &c : wholeCases)
        EXPECT_EQ(echo(c.given).value(0), QVariant::fromValue(c.integer)) << c.given.toString().toStdString();

    const QList<QVariant> variants = echo(1, 70000.5, 7, true, 0.5);
    EXPECT_EQ(variants.value(1), QVariant::fromValue(qint32(70000)));
    EXPECT_EQ(variants.value(2), QVariant(true));
    EXPECT_EQ(variants.value(3), QVariant(u"True"_s));
    EXPECT_EQ(variants.value(4), QVariant::fromValue(0.5f));
    // The sum is slightly more than 0.3 as a Double, so the text must carry fewer digits than the
    // number holds.
    EXPECT_EQ(echo(1, 0, false, 0.1 + 0.2).value(3), QVariant(u"0.3"_s));
    EXPECT_EQ(echo(1, 0, false, 1e20).value(3), QVariant(u"1E+20"_s));
    // Widened to a Double first, this Single would show digits after 0.1 that it never had; it
    // must be written with its own precision.
    EXPECT_EQ(echo(1, 0, false, 0.1f).value(3), QVariant(u"0.1"_s));
    // The word is read in lower case too, and a text that is a number, such as "0" below, counts
    // by its value.
    EXPECT_EQ(echo(1, 0, u"false"_s).value(2), QVariant(false));
    EXPECT_EQ(echo(1, 0, u"0"_s).value(2), QVariant(false));

    // Error 6 is for numbers the type cannot hold, 13 for texts that do not read. 1 << 40 matters
    // because its low 32 bits are all zero: cut to a Long it would pass as 0. "nan" is refused
    // although some number parsers accept it.
    const struct
    {
        QVariantList args;
        int error;
    } failures[] = {
        {{40000, 0, false, u""_s, 0}, 6},
        {{32767.5, 0, false, u""_s, 0}, 6},
        {{1, 1e10, false, u""_s, 0}, 6},
        {{1, qint64(1) << 40, false, u""_s, 0}, 6},
        {{1, 0, false, u""_s, 1e300}, 6},
        {{u"abc"_s, 0, false, u""_s, 0}, 13},
        {{u"nan"_s, 0, false, u""_s, 0}, 13},
        {{1, 0, u"abc"_s, u""_s, 0}, 13},
        {{1, 0, false, u""_s, u"1,5x"_s}, 13},
    };
    for (const auto &c : failures) {
        EXPECT_EQ(errorOf([&] { automation::callMethod(sample, sampleInterface, u"Echo"_s, c.args); }), c.error)
            << QVariant(c.args).toStringList().join(u' ').toStdString();
    }
}

TEST(Dispatch, APropertyPutConvertsAndRefusesAValueOutOfRange)
{
    Sample sample;
    automation::putProperty(sample, sampleInterface, u"Rows"_s, 6.5);
    EXPECT_EQ(sample.Rows(), 6);
    EXPECT_EQ(errorOf([&] { automation::putProperty(sample, sampleInterface, u"Rows"_s, 3e9); }), 6);
    // Still 6 from the first put: the value is converted before the setter runs, so a refused one
    // changes nothing.
    EXPECT_EQ(sample.Rows(), 6);
}

TEST(Dispatch, ByReferenceArgumentsComeBackToTheCallersVariables)
{
    Sample sample;
    // The list is not const, so the method's converted and swapped values can be written back into
    // it: 9 and 2.0 become 2 and 9.
    QVariantList ends{9, 2.0};
    EXPECT_EQ(automation::callMethod(sample, sampleInterface, u"Order"_s, ends).toInt(), 7);
    EXPECT_EQ(ends, (QVariantList{QVariant::fromValue(qint32(2)), QVariant::fromValue(qint32(9))}));
    // Called with values only, the method still runs on its own copies.
    EXPECT_EQ(automation::callMethod(sample, sampleInterface, 0x60030004, {5, 1}).toInt(), 4);
    // A const list cannot take the answers, so it keeps its order although the method swaps its
    // own copies.
    const QVariantList fixed{5, 1};
    automation::callMethod(sample, sampleInterface, u"Order"_s, fixed);
    EXPECT_EQ(fixed, (QVariantList{5, 1}));
}

TEST(EventSink, DeliversEventsByNameWithTheirArguments)
{
    Sample sample;
    QList<std::pair<QString, QVariantList>> received;
    {
        automation::EventSink sink(sample, sampleInterface,
                                   [&](const automation::Member &event, const QVariantList &args) {
                                       received.append({event.name, args});
                                   });
        EXPECT_EQ(sink.connectedEventCount(), 2); // CellTextChange and DragDrop
        sample.setCellText(4, 2, u"桥梁"_s);
    }
    // The sink ended with the block above, so this emission must not reach the handler, and
    // received keeps one entry.
    sample.setCellText(1, 1, u"after the sink is gone"_s);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].first, u"CellTextChange"_s);
    EXPECT_EQ(received[0].second, (QVariantList{4, 2, u"桥梁"_s}));
}

TEST(EventSink, AByReferenceArgumentCarriesItsValueAndTheHandlersAnswer)
{
    Sample sample;
    QMimeData data;
    QVariantList seen;
    QVariant answer;
    automation::EventSink sink(sample, sampleInterface, [&](const automation::Member &event, QVariantList &args) {
        if (event.name != u"DragDrop"_s)
            return;
        // Copied before the answer is put in, so seen holds the arguments as they were emitted.
        seen = args;
        // What stands here when the handler returns is converted and becomes the emitter's Effect.
        args[1] = answer;
    });
    EXPECT_EQ(sink.connectedEventCount(), 2);

    // An answer that does not read as a number, "move", leaves Effect at the 3 it had when
    // emitted. An empty QVariant does convert, to 0.
    const struct
    {
        QVariant answer;
        qint32 effect;
    } cases[] = {{1, 1}, {2.0, 2}, {u"0"_s, 0}, {u"move"_s, 3}, {QVariant(), 0}};
    for (const auto &c : cases) {
        answer = c.answer;
        qint32 effect = 3;
        Q_EMIT sample.DragDrop(&data, effect, 1);
        EXPECT_EQ(effect, c.effect) << c.answer.toString().toStdString();
        ASSERT_EQ(seen.size(), 3);
        EXPECT_EQ(seen[0].value<const QMimeData *>(), &data);
        EXPECT_EQ(seen[1], QVariant::fromValue(qint32(3)));
        EXPECT_EQ(seen[2], QVariant::fromValue(qint16(1)));
    }
}

TEST(EventSink, AHandlerMayDropItsOwnSink)
{
    Sample sample;
    int calls = 0;
    std::unique_ptr<automation::EventSink> sink;
    // The pointer is declared before the sink is made because the handler captures it by
    // reference.
    sink = std::make_unique<automation::EventSink>(sample, sampleInterface,
                                                   [&](const automation::Member &, QVariantList &args) {
                                                       ++calls;
                                                       // The sink is destroyed while its own handler is
                                                       // still running. The argument list must outlive it,
                                                       // and the answer set on the next step must still
                                                       // reach Effect, which goes from 0 to 1.
                                                       sink.reset();
                                                       args[1] = 1;
                                                   });
    qint32 effect = 0;
    Q_EMIT sample.DragDrop(nullptr, effect, 1);
    EXPECT_EQ(effect, 1);
    EXPECT_FALSE(sink);
    Q_EMIT sample.DragDrop(nullptr, effect, 1);
    EXPECT_EQ(calls, 1);
}

} // namespace

#include "dispatch_test.moc"
