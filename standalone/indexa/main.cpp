// Indexa: one sheet per document window, each its own single-table file.
#include "standalone/indexa/indexa.h"
#include "standalone/shell/program.h"

int main(int argc, char *argv[])
{
    return standaloneshell::runProgram(indexa::descriptor(), argc, argv);
}
