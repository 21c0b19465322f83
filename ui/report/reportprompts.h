#pragma once

#include "report/studentdialog.h"

#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// The questions a report asks the user on its way: the student's name and
// group, the file to save to, the printer. Each is a modal dialog, and
// Cancel answers nothing.
namespace ReportPrompts {

std::optional<Student> askStudent(QWidget *parent, const Student &remembered);
// The standard save dialog, for a PDF file; the suggestion names a folder
// and a file.
std::optional<QString> askSaveFile(QWidget *parent, const QString &suggested);
// The system's print dialog; true when the user chose to print.
bool askPrint(QWidget *parent, QPrinter &printer);

// While a hook is set, its question goes to it instead of on screen; tests
// use this so that no modal dialog waits for a click, as they do with the
// message box. An empty hook leaves its dialog on screen. Returns the hooks
// set before.
struct Hooks {
    std::function<std::optional<Student>(const Student &remembered)> student;
    std::function<std::optional<QString>(const QString &suggested)> saveFile;
    std::function<bool(QPrinter &printer)> print;
};
Hooks setHooks(Hooks hooks);

} // namespace ReportPrompts
