#pragma once

#include "bid/model/collections.h"

#include <QString>

// Persons of the personnel resume table: particulars and sixteen lines of work experience.
namespace bidmodel {

// One line of a person's work experience.
struct JingLi
{
    QString BeginEndYear;
    QString ProjectName;
    QString ProjectPost;
    QString Remark;
};

// A person's work-experience lines, stored without keys: addressed by position only.
class JingLis : public PositionList<JingLi>
{
public:
    using PositionList::PositionList;

    // Remark stays empty.
    Pointer Add(const QString &BeginEndYear, const QString &ProjectName, const QString &ProjectPost);
};

class RenYuan
{
public:
    static constexpr int fixedLines = 16;

    // A new person has ID 0, empty texts, IsFirst False and sixteen empty work-experience lines.
    RenYuan();
    RenYuan(const RenYuan &) = delete;
    RenYuan &operator=(const RenYuan &) = delete;

    vb::Long ID = 0;
    QString Name;
    QString Age;
    QString CurrentMajor;
    QString Title;
    QString GeneralPost;
    QString CurrentPost;
    QString GraduateYear;
    QString GraduateMonth;
    QString GraduateSchool;
    QString SchoolMajor;
    QString SchoolMajorTag; // the text after the speciality on the school line of the page
    QString SchoolingLenth;
    bidmodel::JingLis JingLis;
    bool IsFirst = false; // False: the person's page shows "续上页"
};

// Persons keyed by ID.
class RenYuans : public IdCollection<RenYuan>
{
public:
    Pointer Add(vb::Long ID, const QString &Name, bool IsFirst, const QString &GraduateSchool,
                const QString &SchoolMajor, const QString &SchoolMajorTag);
};

// Copies Source's particulars, IsFirst and sixteen lines onto Target by value; Target keeps its ID and its own
// lines. A person without sixteen lines fails (run-time error 91) with what was copied so far kept.
void CopyRenYuan(const RenYuan &Source, RenYuan &Target);

} // namespace bidmodel
