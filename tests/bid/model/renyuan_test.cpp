/*
 * Checks the record of a person with its sixteen experience lines, and above all CopyRenYuan,
 * which carries one record's content into another. One helper fills a record with texts that name
 * their person and field, the other compares two records field by field. Between them they show
 * whether a value was copied, skipped or put in the wrong place. The copy must write into the
 * lines the target already has, and it stops with an error when a line is missing.
 */
#include "bid/model/renyuan.h"

#include "platform/vb/error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bidmodel;

namespace {

void fill(RenYuan &person, const QString &mark)
{
    person.Name = mark + u"名"_s;
    person.Age = mark + u"龄"_s;
    person.CurrentMajor = mark + u"现专业"_s;
    person.Title = mark + u"职称"_s;
    person.GeneralPost = mark + u"总职"_s;
    person.CurrentPost = mark + u"现职"_s;
    person.GraduateYear = mark + u"年"_s;
    person.GraduateMonth = mark + u"月"_s;
    person.GraduateSchool = mark + u"学校"_s;
    person.SchoolMajor = mark + u"专业"_s;
    // Differs from SchoolMajor only by the comma at its end, so a copy that mixed up the two would
    // show.
    person.SchoolMajorTag = mark + u"专业，"_s;
    person.SchoolingLenth = mark + u"学制"_s;
    person.IsFirst = true;
    int i = 0;
    for (const auto &line : person.JingLis) {
        ++i;
        line->BeginEndYear = mark + QString::number(i);
        line->ProjectName = mark + u"项目"_s + QString::number(i);
        line->ProjectPost = mark + u"职务"_s + QString::number(i);
        line->Remark = mark + u"备注"_s + QString::number(i);
    }
}

// Compares everything but the ID, which a copy leaves to the target.
void expectSameContent(const RenYuan &a, const RenYuan &b)
{
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Age, b.Age);
    EXPECT_EQ(a.CurrentMajor, b.CurrentMajor);
    EXPECT_EQ(a.Title, b.Title);
    EXPECT_EQ(a.GeneralPost, b.GeneralPost);
    EXPECT_EQ(a.CurrentPost, b.CurrentPost);
    EXPECT_EQ(a.GraduateYear, b.GraduateYear);
    EXPECT_EQ(a.GraduateMonth, b.GraduateMonth);
    EXPECT_EQ(a.GraduateSchool, b.GraduateSchool);
    EXPECT_EQ(a.SchoolMajor, b.SchoolMajor);
    EXPECT_EQ(a.SchoolMajorTag, b.SchoolMajorTag);
    EXPECT_EQ(a.SchoolingLenth, b.SchoolingLenth);
    EXPECT_EQ(a.IsFirst, b.IsFirst);
    // Ends the helper on unequal counts, before the loop asks one side for a line it lacks.
    ASSERT_EQ(a.JingLis.Count(), b.JingLis.Count());
    for (int i = 1; i <= a.JingLis.Count(); ++i) {
        EXPECT_EQ(a.JingLis.Item(i)->BeginEndYear, b.JingLis.Item(i)->BeginEndYear);
        EXPECT_EQ(a.JingLis.Item(i)->ProjectName, b.JingLis.Item(i)->ProjectName);
        EXPECT_EQ(a.JingLis.Item(i)->ProjectPost, b.JingLis.Item(i)->ProjectPost);
        EXPECT_EQ(a.JingLis.Item(i)->Remark, b.JingLis.Item(i)->Remark);
    }
}

TEST(RenYuan, ANewPersonHasSixteenEmptyLines)
{
    const RenYuan person;
    EXPECT_EQ(person.ID, 0);
    EXPECT_FALSE(person.IsFirst);
    EXPECT_TRUE(person.Name.isEmpty());
    ASSERT_EQ(person.JingLis.Count(), 16);
    for (const auto &line : person.JingLis) {
        EXPECT_TRUE(line->BeginEndYear.isEmpty());
        EXPECT_TRUE(line->ProjectName.isEmpty());
        EXPECT_TRUE(line->ProjectPost.isEmpty());
        EXPECT_TRUE(line->Remark.isEmpty());
    }
}

TEST(RenYuan, CopyTakesContentByValueAndKeepsTheTargetsIdAndLines)
{
    RenYuan source;
    RenYuan target;
    source.ID = 3;
    target.ID = 8;
    fill(source, u"甲"_s);
    fill(target, u"乙"_s);
    // Both flags are true after fill. Setting them apart makes the copy carry a false over a true.
    target.IsFirst = true;
    source.IsFirst = false;
    const auto targetLine = target.JingLis.Item(5);

    CopyRenYuan(source, target);

    expectSameContent(source, target);
    EXPECT_EQ(target.ID, 8);
    EXPECT_FALSE(target.IsFirst);
    EXPECT_EQ(target.JingLis.Item(5), targetLine);
    EXPECT_NE(target.JingLis.Item(5), source.JingLis.Item(5));

    // A later change to the source must not reach the target, which proves that the lines' texts
    // were copied and the lines are not shared.
    source.JingLis.Item(5)->ProjectName = u"改"_s;
    source.Name = u"改"_s;
    EXPECT_EQ(target.JingLis.Item(5)->ProjectName, u"甲项目5"_s);
    EXPECT_EQ(target.Name, u"甲名"_s);
}

TEST(RenYuan, CopyOntoItselfChangesNothing)
{
    RenYuan person;
    fill(person, u"甲"_s);
    // A second record filled alike serves as the measure, because comparing the person with itself
    // would pass whatever the copy did.
    RenYuan reference;
    fill(reference, u"甲"_s);
    CopyRenYuan(person, person);
    expectSameContent(person, reference);
}

TEST(RenYuan, CopyWithoutSixteenLinesFailsAfterTheFieldsBefore)
{
    RenYuan source;
    fill(source, u"甲"_s);
    RenYuan target;
    target.JingLis.Remove(16);
    try {
        CopyRenYuan(source, target);
        FAIL() << "a person without sixteen lines must fail";
    } catch (const vb::RuntimeError &e) {
        EXPECT_EQ(e.number(), vb::ErrorNumber::ObjectNotSet);
    }
    // Nothing is rolled back: the fields and the first fifteen lines already hold the source's
    // content when the error arrives. A caller that catches it has a half-copied target.
    EXPECT_EQ(target.Name, u"甲名"_s);
    EXPECT_EQ(target.JingLis.Item(15)->Remark, u"甲备注15"_s);
}

} // namespace
