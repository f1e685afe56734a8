#include "standalone/shell/mainroutines.h"

#include "platform/vb/error.h"

using namespace Qt::StringLiterals;

namespace standaloneshell {

namespace {

// A routine of the main program or of the library and printing windows that has not been bound here yet.
[[noreturn]] void notLandedYet(const QString &routine)
{
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, routine);
}

} // namespace

namespace mainroutines {

void SetBackProperty(frmChild &)
{
    notLandedYet(u"SetBackProperty"_s);
}

void RefreshPage(frmChild &)
{
    notLandedYet(u"RefreshPage"_s);
}

bool MoveNodeUp(widgets::Tree &, widgets::TreeNode *)
{
    notLandedYet(u"MoveNodeUp"_s);
}

bool MoveNodeDown(widgets::Tree &, widgets::TreeNode *)
{
    notLandedYet(u"MoveNodeDown"_s);
}

} // namespace mainroutines

void showLibraryWindow(frmMain &)
{
    notLandedYet(u"frmJiXieModel"_s);
}

} // namespace standaloneshell
