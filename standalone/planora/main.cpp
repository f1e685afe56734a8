// Planora, the bar-chart plan program: one chart file per document window.
#include "standalone/planora/planora.h"
#include "standalone/shell/program.h"

int main(int argc, char *argv[])
{
    return standaloneshell::runProgram(planora::descriptor(), argc, argv);
}
