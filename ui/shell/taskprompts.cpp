#include "shell/taskprompts.h"

#include <QFileDialog>

#include <utility>

namespace TaskPrompts {

namespace {

Hooks &hooks()
{
    static Hooks current;
    return current;
}

const QString kFilter = QStringLiteral("Задания (*.lsc)");

std::optional<QString> ask(QFileDialog &dialog)
{
    dialog.setNameFilter(kFilter);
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
    QFileDialog dialog(parent, QStringLiteral("Открыть задание"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ask(dialog);
}

std::optional<QString> askSaveFile(QWidget *parent, const QString &suggested)
{
    if (hooks().saveFile)
        return hooks().saveFile(suggested);
    QFileDialog dialog(parent, QStringLiteral("Сохранить задание"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(suggested);
    return ask(dialog);
}

Hooks setHooks(Hooks next)
{
    return std::exchange(hooks(), std::move(next));
}

} // namespace TaskPrompts
