// Weightra: one sheet per document window, each its own single-table file.
#include "standalone/weightra/weightra.h"
#include "standalone/shell/program.h"

int main(int argc, char *argv[])
{
    return standaloneshell::runProgram(weightra::descriptor(), argc, argv);
}
