#include "widgets/messagebox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace MessageBox {

namespace {

Hook &hook()
{
    static Hook current;
    return current;
}

} // namespace

void information(QWidget *parent, const QString &text)
{
    if (hook()) {
        hook()(text);
        return;
    }
    // The English title "Information" among the Russian texts is kept as designed.
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("MessageBox", "Information"), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

Hook setHook(Hook next)
{
    return std::exchange(hook(), std::move(next));
}

} // namespace MessageBox
