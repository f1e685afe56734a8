// Gearoll, the machinery-table program: one machinery single-table file per document window.
#include "standalone/gearoll/gearoll.h"
#include "standalone/shell/program.h"

int main(int argc, char *argv[])
{
    return standaloneshell::runProgram(gearoll::descriptor(), argc, argv);
}
