// Gaugery, the instrument-table program: one instrument single-table file per document window.
#include "standalone/gaugery/gaugery.h"
#include "standalone/shell/program.h"

int main(int argc, char *argv[])
{
    return standaloneshell::runProgram(gaugery::descriptor(), argc, argv);
}
