/*
 * Creates persons and their experience lines, and copies one person's content onto another. A
 * person is constructed with its lines already in place, and CopyRenYuan depends on this: it walks
 * both lists by position, 1 to 16, and overwrites the target's existing lines.
 */
#include "bid/model/renyuan.h"

#include "platform/vb/error.h"

namespace bidmodel {

JingLis::Pointer JingLis::Add(const QString &BeginEndYear, const QString &ProjectName, const QString &ProjectPost)
{
    auto line = std::make_shared<JingLi>();
    line->BeginEndYear = BeginEndYear;
    line->ProjectName = ProjectName;
    line->ProjectPost = ProjectPost;
    return store(line);
}

RenYuan::RenYuan() : JingLis(fixedLines) {}

RenYuans::Pointer RenYuans::Add(vb::Long ID, const QString &Name, bool IsFirst, const QString &GraduateSchool,
                                const QString &SchoolMajor, const QString &SchoolMajorTag)
{
    auto person = std::make_shared<RenYuan>();
    person->ID = ID;
    person->Name = Name;
    person->IsFirst = IsFirst;
    person->GraduateSchool = GraduateSchool;
    person->SchoolMajor = SchoolMajor;
    person->SchoolMajorTag = SchoolMajorTag;
    return store(person);
}

void CopyRenYuan(const RenYuan &Source, RenYuan &Target)
{
    // RenYuan cannot be copied whole, so each particular is assigned by name; a new field must be
    // added to this list or it stays behind.
    Target.Age = Source.Age;
    Target.CurrentMajor = Source.CurrentMajor;
    Target.CurrentPost = Source.CurrentPost;
    Target.GeneralPost = Source.GeneralPost;
    Target.GraduateMonth = Source.GraduateMonth;
    Target.GraduateSchool = Source.GraduateSchool;
    Target.GraduateYear = Source.GraduateYear;
    Target.IsFirst = Source.IsFirst;
    Target.Name = Source.Name;
    Target.SchoolingLenth = Source.SchoolingLenth;
    Target.SchoolMajor = Source.SchoolMajor;
    Target.SchoolMajorTag = Source.SchoolMajorTag;
    Target.Title = Source.Title;
    for (int i = 1; i <= RenYuan::fixedLines; ++i) {
        // These are pointers to the lines, so the content is assigned through them; each person
        // keeps separate line objects, and later edits to one do not show in the other.
        const auto from = Source.JingLis.Item(i);
        const auto to = Target.JingLis.Item(i);
        if (!from || !to)
            throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
        *to = *from;
    }
}

} // namespace bidmodel
