// Members of the control that other parts of the library fill in. Each is declared with its final signature
// and dispatch identifier and, until it is built, raises run-time error 438 (the object does not support the
// member), so no caller takes it for done.
#include "grid/view/qgrid2.h"

#include "platform/vb/error.h"

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

[[noreturn]] void notBuilt(const QString &member)
{
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, member);
}

} // namespace

// ---- Filled in with the editing code ----
// The wheel and input-method text are not handled yet: the hook shows this failure in its "WinMsg" box.
void QGrid2::HookWinMsg1_WinMsg(qint32, qint32, qint32, qint32)
{
    notBuilt(u"HookWinMsg1_WinMsg"_s);
}
void QGrid2::MouseWheel(qint16 &)
{
    notBuilt(u"MouseWheel"_s);
}
void QGrid2::ChineseCharIn(const QString &)
{
    notBuilt(u"ChineseCharIn"_s);
}

} // namespace lattix
