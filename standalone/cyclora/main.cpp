// Cyclora: one sheet per document window, each its own single-table file.
#include "standalone/cyclora/cyclora.h"
#include "standalone/shell/program.h"

int main(int argc, char *argv[])
{
    return standaloneshell::runProgram(cyclora::descriptor(), argc, argv);
}
