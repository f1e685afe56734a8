// Quenda, the main program: one bid per project file.
#include "bid/shell/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenda"));
    bidshell::prepareApplication();
    if (!bidshell::Main())
        return 1;
    const int code = QApplication::exec();
    bidshell::endForms();
    return code;
}
