// Plotara, the temporary land-use plan program: one land-use single-table file per document window.
#include "standalone/plotara/plotara.h"
#include "standalone/shell/program.h"

int main(int argc, char *argv[])
{
    return standaloneshell::runProgram(plotara::descriptor(), argc, argv);
}
