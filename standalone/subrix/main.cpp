// Subrix, the subcontractor program: one subcontractor single-table file per document window.
#include "standalone/subrix/subrix.h"
#include "standalone/shell/program.h"

int main(int argc, char *argv[])
{
    return standaloneshell::runProgram(subrix::descriptor(), argc, argv);
}
