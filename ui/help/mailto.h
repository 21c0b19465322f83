#pragma once

#include <functional>

class QString;
class QUrl;

// The program's one request to the desktop: open a "mailto:" address in the
// user's mail program. The desktop's answer is not looked at.
namespace MailTo {

void open(const QString &address);

// While an opener is set, the address goes to it instead of the desktop;
// tests use this so that no mail program starts. Returns the previous one.
using Opener = std::function<void(const QUrl &url)>;
Opener setOpener(Opener opener);

} // namespace MailTo
