/*
 * Asks for the path of a task file, through a hook where one is set and otherwise in a dialog.
 * Both questions end in ask, so opening and saving share one filter, one suffix and one way of
 * answering Cancel.
 */
#include "shell/taskprompts.h"

#include <QCoreApplication>
#include <QFileDialog>

#include <utility>

namespace TaskPrompts {

namespace {

Hooks &hooks()
{
    static Hooks current;
    return current;
}

std::optional<QString> ask(QFileDialog &dialog)
{
    dialog.setNameFilter(QCoreApplication::translate("TaskPrompts", "Задания (*.lsc)"));
    // A name typed without a suffix gets this one: "task" comes back as "task.lsc".
    dialog.setDefaultSuffix(QStringLiteral("lsc"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> askOpenFile(QWidget *parent)
{
    if (hooks().openFile)
        return hooks().openFile();
    QFileDialog dialog(parent, QCoreApplication::translate("TaskPrompts", "Открыть задание"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ask(dialog);
}

std::optional<QString> askSaveFile(QWidget *parent, const QString &suggested)
{
    if (hooks().saveFile)
        return hooks().saveFile(suggested);
    QFileDialog dialog(parent, QCoreApplication::translate("TaskPrompts", "Сохранить задание"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(suggested);
    return ask(dialog);
}

Hooks setHooks(Hooks next)
{
    // The caller can pass the returned hooks in again to restore them.
    return std::exchange(hooks(), std::move(next));
}

} // namespace TaskPrompts
