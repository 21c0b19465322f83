#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The file dialogs of the task files: which task to open, where to save
// one. Cancel answers nothing.
namespace TaskPrompts {

std::optional<QString> askOpenFile(QWidget *parent);
// The suggestion names a folder and a file.
std::optional<QString> askSaveFile(QWidget *parent, const QString &suggested);

// While a hook is set, its question goes to it instead of on screen, so that
// tests leave no modal dialog waiting for a click. An empty hook leaves its
// dialog on screen. Returns the hooks set before.
struct Hooks {
    std::function<std::optional<QString>()> openFile;
    std::function<std::optional<QString>(const QString &suggested)> saveFile;
};
Hooks setHooks(Hooks hooks);

} // namespace TaskPrompts
