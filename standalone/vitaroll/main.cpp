// Vitaroll, the personnel-resume program: one personnel single-table file per document window.
#include "standalone/shell/program.h"
#include "standalone/vitaroll/vitaroll.h"

int main(int argc, char *argv[])
{
    return standaloneshell::runProgram(vitaroll::descriptor(), argc, argv);
}
