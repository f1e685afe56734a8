// Subrana, the special subcontractor program: one special subcontractor single-table file per document window.
#include "standalone/subrana/subrana.h"
#include "standalone/shell/program.h"

int main(int argc, char *argv[])
{
    return standaloneshell::runProgram(subrana::descriptor(), argc, argv);
}
