#pragma once

#include "baset/generator/templateforms.h"

#include <QString>

#include <stdexcept>

namespace lattix {
class QGrid2;
}

// Builds the templates through the grid control's public members, as a host would, and saves them with
// SaveData.
namespace basetgen {

// A template that could not be made: a form that contradicts its page map, a value the grid refused (with the
// grid's message), a save that failed.
class BuildError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The text every signature block is made of, one foot row each.
QStringList signatureLines();

// Lays a form out on a grid that holds its container's defaults (UserControl_InitProperties).
void build(lattix::QGrid2 &grid, const Form &form);

// Writes every file of Baset into the folder (made when missing): the page templates, the record-editor
// templates and Staff.222. The same forms always give the same bytes.
void writeBaset(const QString &folder);

// The files writeBaset makes, in the order start-up lists them.
QStringList basetFiles();

} // namespace basetgen
