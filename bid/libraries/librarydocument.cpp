/*
 * Gives both RefreshRowWithmJ overloads a default that raises MemberNotFound, so an implementing
 * window may leave them out.
 */
#include "bid/libraries/librarydocument.h"

#include "platform/vb/error.h"

namespace bidlibraries {

void LibraryDocument::RefreshRowWithmJ(vb::Long, bidmodel::cJiXie &)
{
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound);
}

void LibraryDocument::RefreshRowWithmJ(vb::Long, bidmodel::cYiQi &)
{
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound);
}

} // namespace bidlibraries
