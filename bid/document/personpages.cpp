/*
 * Makes, shows, adds and deletes person pages. The commands hand PersonKind to the shared
 * pagedkind routines, which get from it how a person is created and what its node says. Both
 * ShowRenYuan overloads run one template, so the grid on screen and a printed page are filled by
 * the same steps.
 */
#include "bid/document/personpages.h"

#include "bid/document/pagecells.h"
#include "bid/document/pagedkind.h"

#include "grid/model/pagetext.h"
#include "grid/view/qgrid2.h"

using namespace Qt::StringLiterals;

namespace bidpages {

std::shared_ptr<bidmodel::RenYuan> newPerson(bidmodel::RenYuans &persons, vb::Long ID, const QString &name)
{
    return persons.Add(ID, name, true, u"（学校）"_s, u"（专业）"_s, u"专业，"_s);
}

namespace {

struct PersonKind
{
    using Pages = bidmodel::RenYuans;
    using Page = bidmodel::RenYuan;
    static constexpr bidmodel::PageClass kind = bidmodel::PageClasses::RenYuan;

    // The ID is part of the default name, so ID 7 gives "人员7".
    static std::shared_ptr<Page> create(Pages &persons, vb::Long ID)
    {
        return newPerson(persons, ID, u"人员"_s + QString::number(ID));
    }
    static QString nodeText(const Page &person) { return person.Name; }
};

} // namespace

namespace {

template <typename Grid> void showPerson(Grid &QG, const bidmodel::RenYuans &persons, vb::Long ID)
{
    const auto person = persons.Item(ID);
    if (ID > 0 && !person)
        return;
    // Set only after the check above, so an unknown positive ID leaves the old TableID standing,
    // while -1 is stored and then ends the routine with the cells as they were.
    QG.TableID = ID;
    if (!person)
        return;
    QG.ShowFocusRect(false);
    // Written for a first page too, as an empty text, so that "续上页" from the person shown before
    // does not stay.
    QG.setSubCellText(1, 1, person->IsFirst ? QString() : u"续上页"_s);
    biddocument::showPageCells(QG, pagemaps::PageKind::Person, *person);
}

} // namespace

void ShowRenYuan(lattix::QGrid2 &QG, const bidmodel::RenYuans &persons, vb::Long ID)
{
    showPerson(QG, persons, ID);
}

void ShowRenYuan(lattix::PageWriter &page, const bidmodel::RenYuans &persons, vb::Long ID)
{
    showPerson(page, persons, ID);
}

void AddMan(const PageContext &c, bidmodel::RenYuans &persons, vb::Long &RenYuanCount)
{
    pagedkind::addShown<PersonKind>(c, persons, RenYuanCount, Placement::AfterSelected);
}

void InsertMan(const PageContext &c, bidmodel::RenYuans &persons, vb::Long &RenYuanCount)
{
    pagedkind::addShown<PersonKind>(c, persons, RenYuanCount, Placement::BeforeSelected);
}

AfterDelete DeleteMan(const PageContext &c, bidmodel::RenYuans &persons)
{
    return pagedkind::deleteSelected<PersonKind>(c, persons);
}

void AddManWithRen(const PageContext &c, bidmodel::RenYuans &persons, vb::Long &RenYuanCount,
                   const bidmodel::RenYuan &R)
{
    // The copy fails on a record without its sixteen lines: the new person goes again, before its node is made.
    const auto copied = [&R](bidmodel::RenYuans &all, vb::Long ID) {
        const auto person = newPerson(all, ID, R.Name);
        try {
            bidmodel::CopyRenYuan(R, *person);
        } catch (...) {
            // Takes out the half-filled person under the ID just given; the rethrow passes the
            // original error on to the caller.
            all.Remove(ID);
            throw;
        }
        return person;
    };
    pagedkind::addLast(c, pagedkind::kindPages<PersonKind>(persons, copied), RenYuanCount);
}

} // namespace bidpages
