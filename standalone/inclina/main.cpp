// Inclina, the slope diagram program: one chart file per document window.
#include "standalone/inclina/inclina.h"
#include "standalone/shell/program.h"

int main(int argc, char *argv[])
{
    return standaloneshell::runProgram(inclina::descriptor(), argc, argv);
}
