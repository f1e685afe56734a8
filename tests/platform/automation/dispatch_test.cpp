#include "platform/automation/dispatch.h"
#include "platform/automation/eventsink.h"
#include "platform/vb/error.h"

#include <gtest/gtest.h>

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

    Q_INVOKABLE QString CellText(int row, int col) const { return m_texts.value(row * 100 + col); }
    Q_INVOKABLE void setCellText(int row, int col, const QString &text)
    {
        m_texts.insert(row * 100 + col, text);
        Q_EMIT CellTextChange(row, col, text);
    }
    Q_INVOKABLE int InsertRows(int at, int count = 1)
    {
        m_rows += count;
        return at;
    }

Q_SIGNALS:
    void CellTextChange(int row, int col, const QString &text);

private:
    int m_rows = 3;
    QHash<int, QString> m_texts;
};

const automation::Interface sampleInterface(u"_DSample"_s, {
                                                               {u"Rows"_s, 0x68030001, automation::MemberKind::Property},
                                                               {u"CellText"_s, 0x68030002, automation::MemberKind::Property},
                                                               {u"InsertRows"_s, 0x60030003, automation::MemberKind::Method},
                                                               {u"CellTextChange"_s, 1, automation::MemberKind::Event},
                                                           });

TEST(Dispatch, PropertiesByNameAndByIdentifier)
{
    Sample sample;
    automation::putProperty(sample, sampleInterface, u"rows"_s, 7);
    EXPECT_EQ(automation::getProperty(sample, sampleInterface, 0x68030001).toInt(), 7);
    automation::putProperty(sample, sampleInterface, 0x68030002, u"路基"_s, {2, 3});
    EXPECT_EQ(automation::getProperty(sample, sampleInterface, u"CellText"_s, {2, 3}).toString(), u"路基"_s);
}

TEST(Dispatch, MethodsWithOptionalArguments)
{
    Sample sample;
    EXPECT_EQ(automation::callMethod(sample, sampleInterface, 0x60030003, {5}).toInt(), 5);
    EXPECT_EQ(sample.Rows(), 4);
    automation::callMethod(sample, sampleInterface, u"InsertRows"_s, {5, 2});
    EXPECT_EQ(sample.Rows(), 6);
}

TEST(Dispatch, UnknownMembersAndWrongTypesFail)
{
    Sample sample;
    const auto errorOf = [](const std::function<void()> &action) {
        try {
            action();
        } catch (const vb::RuntimeError &error) {
            return error.number();
        }
        return 0;
    };
    EXPECT_EQ(errorOf([&] { automation::getProperty(sample, sampleInterface, u"Cols"_s); }), 438);
    EXPECT_EQ(errorOf([&] { automation::getProperty(sample, sampleInterface, 0x12345); }), 438);
    EXPECT_EQ(errorOf([&] { automation::putProperty(sample, sampleInterface, u"Rows"_s, u"abc"_s); }), 13);
}

TEST(Dispatch, TheTableKeepsTheInterfaceOrder)
{
    QStringList names;
    for (const auto &member : sampleInterface.members())
        names << member.name;
    EXPECT_EQ(names, (QStringList{u"Rows"_s, u"CellText"_s, u"InsertRows"_s, u"CellTextChange"_s}));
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
        EXPECT_EQ(sink.connectedEventCount(), 1);
        sample.setCellText(4, 2, u"桥梁"_s);
    }
    sample.setCellText(1, 1, u"after the sink is gone"_s);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].first, u"CellTextChange"_s);
    EXPECT_EQ(received[0].second, (QVariantList{4, 2, u"桥梁"_s}));
}

} // namespace

#include "dispatch_test.moc"
