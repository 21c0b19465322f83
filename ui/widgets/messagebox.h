#pragma once

#include <functional>

class QString;
class QWidget;

// The program's one kind of message: title "Information" (English among the
// Russian texts, kept as designed), the information icon and a single "OK". Every refusal goes through here.
namespace MessageBox {

void information(QWidget *parent, const QString &text);

// While a hook is set, messages go to it instead of on screen; tests use
// this so that no modal box waits for a click. Returns the previous hook.
using Hook = std::function<void(const QString &text)>;
Hook setHook(Hook hook);

} // namespace MessageBox
