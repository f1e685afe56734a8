// basetgen FOLDER: writes the page templates, the record-editor templates and Staff.222 into FOLDER. The
// build runs it, so every program finds its Baset folder complete; nothing in Baset is made by hand.
#include "baset/generator/templatebuilder.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The grid is a widget, but nothing is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: basetgen FOLDER\n");
        return 2;
    }
    try {
        basetgen::writeBaset(arguments.at(1));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "basetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
