// Curvella, the management curve program: one chart file per document window.
#include "standalone/curvella/curvella.h"
#include "standalone/shell/program.h"

int main(int argc, char *argv[])
{
    return standaloneshell::runProgram(curvella::descriptor(), argc, argv);
}
