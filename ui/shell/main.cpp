#include "shell/windowset.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Линейные переключательные схемы"));
    // Only the start window ends the program; every other window merely hides.
    QApplication::setQuitOnLastWindowClosed(false);
    const std::unique_ptr<WindowSet> windows = startProgram();
    return QApplication::exec();
}
