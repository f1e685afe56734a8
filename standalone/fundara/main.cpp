// Fundara, the fund-use estimate program: one fund-use single-table file per document window.
#include "standalone/fundara/fundara.h"
#include "standalone/shell/program.h"

int main(int argc, char *argv[])
{
    return standaloneshell::runProgram(fundara::descriptor(), argc, argv);
}
