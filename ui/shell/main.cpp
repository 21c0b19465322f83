#include "shell/session.h"
#include "shell/windowset.h"

#include <QApplication>

// lsc [FILE]: the program, opened on a task file where one is named.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Линейные переключательные схемы"));
    // Only the start window ends the program; every other window merely hides.
    QApplication::setQuitOnLastWindowClosed(false);
    Session session(Language::preferred());
    // What Qt takes for itself (-platform, -style, ...) is gone from here.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        session.windows().openTaskFile(arguments.at(1));
    return QApplication::exec();
}
