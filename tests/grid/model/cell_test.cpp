// Cell and merged range: bare defaults, display lines, password and key refusals, change events and the
// early-bound member order.
#include "gridtesting.h"

#include "grid/model/passwordtext.h"
#include "grid/store/itemprotection.h"

#include "platform/automation/dispatch.h"

#include <QMetaProperty>

#include <functional>

using namespace Qt::StringLiterals;
using lattix::Cell;
using lattix::CellBase;
using lattix::MergedRange;

namespace {

// Every check runs on both item kinds.
template <typename T>
class ItemTest : public gridtesting::BoxTest
{
protected:
    T item;
    int events = 0;
    void SetUp() override
    {
        gridtesting::BoxTest::SetUp();
        if constexpr (std::is_same_v<T, Cell>)
            QObject::connect(&item, &Cell::CellPropertyChanged, [this] { ++events; });
        else
            QObject::connect(&item, &MergedRange::RangePropertyChanged, [this] { ++events; });
    }
};
using ItemTypes = testing::Types<Cell, MergedRange>;
TYPED_TEST_SUITE(ItemTest, ItemTypes);

TYPED_TEST(ItemTest, BareItemIsZeroEmptyFalse)
{
    EXPECT_EQ(this->item.TagFlag, 0);
    EXPECT_EQ(this->item.AlignMent(), 0);
    EXPECT_EQ(this->item.FontSize(), 0.0f);
    EXPECT_EQ(this->item.LineWidthL, 0);
    EXPECT_TRUE(this->item.PasswordKey().isEmpty());
    EXPECT_TRUE(this->item.FontName().isEmpty());
    ASSERT_NE(this->item.nTexts(), nullptr);
    EXPECT_EQ(this->item.nTexts()->Count(), 0);
}

TYPED_TEST(ItemTest, TextSplitsIntoLinesAtCrLfOnly)
{
    const struct
    {
        QString text;
        QStringList lines;
    } cases[] = {
        {QString(), {}},
        {u"x"_s, {u"x"_s}},
        {u"x\r\n"_s, {u"x"_s, QString()}},
        {u"a\r\nb"_s, {u"a"_s, u"b"_s}},
        {u"\r\n"_s, {QString(), QString()}},
        {u"a\r\n\r\nb"_s, {u"a"_s, QString(), u"b"_s}},
        {u"a\rb\nc\n\r"_s, {u"a\rb\nc\n\r"_s}},
        {u"第一行\r\n第二行"_s, {u"第一行"_s, u"第二行"_s}},
    };
    for (const auto &c : cases) {
        // Read before the line list is made (as the painter reads them), then through the list, then again
        // after a list already made is filled anew.
        TypeParam fresh;
        fresh.setText(c.text);
        QStringList read;
        fresh.forEachLine([&read](const QString &line) { read << line; });
        EXPECT_EQ(read, c.lines) << qPrintable(c.text);
        EXPECT_EQ(fresh.lineCount(), c.lines.size()) << qPrintable(c.text);
        EXPECT_EQ(fresh.nTexts()->texts(), c.lines) << qPrintable(c.text);

        this->item.setText(u"old\r\nlines\r\nhere"_s);
        this->item.setText(c.text);
        EXPECT_EQ(this->item.Text(), c.text);
        EXPECT_EQ(this->item.nTexts()->texts(), c.lines) << qPrintable(c.text);
        EXPECT_EQ(this->item.lineCount(), c.lines.size()) << qPrintable(c.text);
    }
}

// A line list a host holds stays the item's and follows its text; a list taken away leaves no lines until the
// next text, and an attached list is what is read, whatever the text.
TYPED_TEST(ItemTest, TheLineListAHostHoldsFollowsTheText)
{
    const std::shared_ptr<lattix::nTexts> held = this->item.nTexts();
    this->item.setText(u"a\r\nb"_s);
    EXPECT_EQ(this->item.nTexts(), held);
    EXPECT_EQ(held->texts(), QStringList({u"a"_s, u"b"_s}));

    this->item.setnTexts(nullptr);
    EXPECT_EQ(this->item.lineCount(), 0);
    EXPECT_EQ(this->item.nTexts()->Count(), 0);
    this->item.setText(u"c"_s);
    EXPECT_EQ(this->item.lineCount(), 1);

    auto attached = std::make_shared<lattix::nTexts>();
    attached->Add(u"x"_s);
    attached->Add(u"y"_s);
    this->item.setnTexts(attached);
    QStringList read;
    this->item.forEachLine([&read](const QString &line) { read << line; });
    EXPECT_EQ(read, QStringList({u"x"_s, u"y"_s}));
    EXPECT_EQ(this->item.lineCount(), 2);
}

TYPED_TEST(ItemTest, PasswordIsKeptAsVerifier)
{
    this->item.setPassword(u"abc123"_s);
    EXPECT_NE(this->item.Password(), u"abc123"_s);
    EXPECT_TRUE(cipher::verify(this->item.Password(), u"abc123"_s));
    EXPECT_FALSE(cipher::verify(this->item.Password(), u"abc124"_s));
    this->item.setPassword(QString());
    EXPECT_TRUE(this->item.Password().isEmpty());
    EXPECT_TRUE(this->boxes().isEmpty());
}

// The page alone shows nothing: the refusal goes to the notice the grid installs, which shows the box.
TYPED_TEST(ItemTest, DoubleByteCharacterRefusesPasswordAndKey)
{
    lattix::setRefusalNotice(&lattix::showPasswordRefusal);
    this->item.setPassword(u"keep"_s);
    const QString verifier = this->item.Password();
    this->item.setPasswordKey(u"Key1"_s);
    this->events = 0;

    this->item.setPassword(u"ab中c"_s);
    this->item.setPasswordKey(u"钥k"_s);

    EXPECT_EQ(this->item.Password(), verifier);
    EXPECT_EQ(this->item.PasswordKey(), u"Key1"_s);
    EXPECT_EQ(this->events, 0);
    const QList<ui::MessageBox> expected = {
        {u"请不要在密码中使用汉字，谢谢合作！"_s, ui::Icon::Information, ui::Buttons::Ok, u"提示消息"_s},
        {u"请不要在密钥字符串中使用汉字，谢谢合作！"_s, ui::Icon::Information, ui::Buttons::Ok, u"提示消息"_s},
    };
    EXPECT_EQ(this->boxes(), expected);

    gridtesting::scripted().clearBoxes();
    lattix::setRefusalNotice(nullptr);
    this->item.setPassword(u"乙"_s);
    this->item.setPasswordKey(u"丙"_s);
    EXPECT_EQ(this->item.Password(), verifier);
    EXPECT_EQ(this->item.PasswordKey(), u"Key1"_s);
    EXPECT_TRUE(this->boxes().isEmpty());
    lattix::setRefusalNotice(&lattix::showPasswordRefusal);
}

TEST(PasswordText, TheRefusalIsHandedBackNotShown)
{
    gridtesting::scripted().clearBoxes();
    const struct
    {
        QString text;
        bool refused;
    } cases[] = {{u"abc123"_s, false}, {QString(), false}, {u"ab中c"_s, true}, {u"，"_s, true}, {u"\x7f"_s, false}};
    for (const auto &c : cases) {
        const auto refusal = lattix::passwordTextRefusal(c.text, lattix::keyRefusal());
        EXPECT_EQ(refusal.has_value(), c.refused) << qPrintable(c.text);
        if (refusal) {
            EXPECT_EQ(*refusal, u"请不要在密钥字符串中使用汉字，谢谢合作！"_s);
        }
    }
    EXPECT_TRUE(gridtesting::scripted().boxes().isEmpty());
}

// Every property put raises one change event, whatever the value; plain fields raise none.
TYPED_TEST(ItemTest, OneEventPerPropertyPutNoneForFields)
{
    const automation::Interface &iface = TypeParam::dispatchInterface();
    int properties = 0;
    for (const automation::Member &member : iface.members()) {
        if (member.kind != automation::MemberKind::Property || member.name == u"nTexts"_s)
            continue;
        const bool isField = (member.dispId & 0x7FFF0000) == 0x40030000;
        const QVariant current = automation::getProperty(this->item, iface, member.name);
        const int before = this->events;
        automation::putProperty(this->item, iface, member.dispId, current);
        EXPECT_EQ(this->events - before, isField ? 0 : 1) << qPrintable(member.name);
        properties += isField ? 0 : 1;
    }
    EXPECT_EQ(properties, 18);
}

// The properties every item shares, in declaration order: the item's own (its place) come after them.
QList<QMetaProperty> sharedProperties()
{
    QList<QMetaProperty> properties;
    const QMetaObject &shared = CellBase::staticMetaObject;
    for (int i = QObject::staticMetaObject.propertyCount(); i < shared.propertyCount(); ++i)
        properties.append(shared.property(i));
    return properties;
}

bool isEdgeWidth(const QMetaProperty &property) { return QByteArray(property.name()).startsWith("LineWidth"); }

// A value of the property's type that no item starts with, different for each property.
QVariant distinctValue(const QMetaProperty &property, int n)
{
    switch (property.typeId()) {
    case QMetaType::Bool:
        return true;
    case QMetaType::Short:
        return QVariant::fromValue(qint16(100 + n));
    case QMetaType::Int:
        return 100 + n;
    case QMetaType::Float:
        return QVariant::fromValue(n + 0.5f);
    case QMetaType::QString:
        return u"v%1"_s.arg(n); // passwords and keys refuse double-byte characters
    default:
        ADD_FAILURE() << "no test value for " << property.name();
        return {};
    }
}

// Each shared property lives in exactly one of the two copied values, the content or the edge widths. A field
// added to the item outside its groups fails here, since neither copy would carry it.
TYPED_TEST(ItemTest, EveryPropertyBelongsToTheContentOrTheEdgeWidths)
{
    const QList<QMetaProperty> properties = sharedProperties();
    ASSERT_FALSE(properties.isEmpty());
    for (int n = 0; n < properties.size(); ++n) {
        const QMetaProperty &property = properties[n];
        TypeParam bare;
        TypeParam item;
        ASSERT_TRUE(property.write(&item, distinctValue(property, n))) << property.name();
        EXPECT_EQ(item.content() != bare.content(), !isEdgeWidth(property)) << property.name();
        EXPECT_EQ(item.edgeWidths() != bare.edgeWidths(), isEdgeWidth(property)) << property.name();
    }
}

// Copying is an assignment of the values: every property but the place arrives, the edge widths only with
// their own copy, the text's lines in the target's own list.
TYPED_TEST(ItemTest, CopiesCarryEveryPropertyButThePlace)
{
    const QList<QMetaProperty> properties = sharedProperties();
    TypeParam source;
    for (int n = 0; n < properties.size(); ++n)
        properties[n].write(&source, distinctValue(properties[n], n));
    source.setText(u"一\r\n二"_s);
    TypeParam target;
    const auto targetLines = target.nTexts();

    copyItemContent(target, source);
    for (const QMetaProperty &property : properties) {
        if (isEdgeWidth(property))
            EXPECT_EQ(property.read(&target).toInt(), 0) << property.name();
        else
            EXPECT_EQ(property.read(&target), property.read(&source)) << property.name();
    }
    EXPECT_EQ(target.content(), source.content());
    EXPECT_TRUE(target.LeftDiagonal() && target.RightDiagonal() && target.RightLineLocked());
    EXPECT_TRUE(cipher::isVerifier(target.Password()));
    EXPECT_EQ(target.PasswordKey(), source.PasswordKey());
    EXPECT_EQ(target.nTexts(), targetLines);
    EXPECT_EQ(target.nTexts()->texts(), QStringList({u"一"_s, u"二"_s}));

    copyLineWidths(target, source);
    for (const QMetaProperty &property : properties)
        EXPECT_EQ(property.read(&target), property.read(&source)) << property.name();
    EXPECT_EQ(this->boxes(), QList<ui::MessageBox>());
}

// A held group put raises the change event once, however many fields it changes; the plain groups raise
// none, as their fields don't.
TYPED_TEST(ItemTest, AGroupPutRaisesOneEventAndAPlainGroupNone)
{
    const struct
    {
        const char *name;
        std::function<void(CellBase &)> put;
        int events;
    } cases[] = {
        {"format", [](CellBase &item) { item.setFormat({1, 2, 3, u"黑体"_s, 9, true, true, true, true}); }, 1},
        {"line marks", [](CellBase &item) { item.setLineMarks({true, true, true, true}); }, 1},
        {"protection", [](CellBase &item) { item.setProtection(lattix::noProtection()); }, 1},
        {"content", [](CellBase &item) { item.setContent({u"a\r\nb"_s, {}, {}, {}, {}, {}}); }, 1},
        {"edge widths", [](CellBase &item) { item.setEdgeWidths({1, 2, 3, 4}); }, 0},
        {"tag", [](CellBase &item) { item.setTag({{1, u"t"_s, 1, 2, u"m"_s}, 3, 4, true}); }, 0},
        {"entry rules", [](CellBase &item) { item.setEntryRules({2, true, true}); }, 0},
    };
    for (const auto &c : cases) {
        this->events = 0;
        c.put(this->item);
        EXPECT_EQ(this->events, c.events) << c.name;
    }
    EXPECT_EQ(this->item.Text(), u"a\r\nb"_s);
    EXPECT_EQ(this->item.nTexts()->Count(), 2);
    EXPECT_EQ(this->item.TagMethod, u"m"_s);
    EXPECT_TRUE(this->item.Locked && this->item.Encrypted);
    EXPECT_EQ(this->item.LineWidthB, 4);
}

// The protection of an item without any: no password, the default key, guarding editing.
TEST(ItemFieldsTest, NoProtectionHasTheDefaultKey)
{
    const lattix::CellProtection none = lattix::noProtection();
    EXPECT_FALSE(none.AlreadyEncrypt);
    EXPECT_TRUE(none.Password.isEmpty());
    EXPECT_EQ(none.PasswordKey, lattix::defaults::passwordKey());
    EXPECT_EQ(none.PasswordType, lattix::ToEdit);
}

TEST(ItemInterfaceTest, EarlyBoundEntriesAndIdentifiers)
{
    const automation::Interface &cell = Cell::dispatchInterface();
    EXPECT_EQ(cell.vtableEntry(u"Text") + 1, 51);
    EXPECT_EQ(cell.vtableEntry(u"FontSize") + 1, 63);
    EXPECT_EQ(cell.vtableEntry(u"FontBold") + 1, 69);
    const automation::Interface &range = MergedRange::dispatchInterface();
    EXPECT_EQ(range.vtableEntry(u"FontSize") + 1, 65);
    EXPECT_EQ(range.vtableEntry(u"FontBold") + 1, 71);
    EXPECT_EQ(lattix::Cells::dispatchInterface().vtableEntry(u"Item"), 10);
    EXPECT_EQ(lattix::MergedRanges::dispatchInterface().vtableEntry(u"Item"), 10);

    const struct
    {
        const automation::Interface &iface;
        QString name;
        qint32 dispId;
    } ids[] = {
        {cell, u"TagFlag"_s, 0x40030000},         {cell, u"Encrypted"_s, 0x40030009},
        {cell, u"Index"_s, 0x4003000E},           {cell, u"MergedRangeID"_s, 0x40030018},
        {cell, u"Text"_s, 0x68030011},            {cell, u"RightDiagonal"_s, 0x68030000},
        {range, u"BeginRow"_s, 0x4003000E},       {range, u"Locked"_s, 0x4003001A},
        {range, u"PasswordType"_s, 0x68030003},   {range, u"Text"_s, 0x68030011},
        {lattix::Cells::dispatchInterface(), u"Item"_s, 0},
        {lattix::Cells::dispatchInterface(), u"NewEnum"_s, -4},
        {lattix::nTexts::dispatchInterface(), u"Clear"_s, 0x60030002},
    };
    for (const auto &id : ids) {
        const automation::Member *member = id.iface.find(id.name);
        ASSERT_NE(member, nullptr) << qPrintable(id.name);
        EXPECT_EQ(member->dispId, id.dispId) << qPrintable(id.name);
    }
}

TEST(ItemInterfaceTest, HostCallsTextAndItemByIdentifier)
{
    lattix::Cells cells;
    cells.Add(4);
    const QVariant found = automation::callMethod(cells, lattix::Cells::dispatchInterface(), 0, {4});
    const auto cell = found.value<std::shared_ptr<Cell>>();
    ASSERT_NE(cell, nullptr);
    automation::putProperty(*cell, Cell::dispatchInterface(), 0x68030011, u"甲\r\n乙"_s);
    EXPECT_EQ(cell->nTexts()->texts(), QStringList({u"甲"_s, u"乙"_s}));
    automation::putProperty(*cell, Cell::dispatchInterface(), u"fontbold"_s, true);
    EXPECT_TRUE(cell->FontBold());
    EXPECT_FALSE(automation::callMethod(cells, lattix::Cells::dispatchInterface(), 0, {5})
                     .value<std::shared_ptr<Cell>>());
}

} // namespace
