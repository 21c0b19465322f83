#include "help/mailto.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace MailTo {

namespace {
Opener opener;
} // namespace

void open(const QString &address)
{
    // The address becomes the path of the URL, so that nothing in it can
    // add a query or a second scheme.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    if (opener)
        opener(url);
    else
        QDesktopServices::openUrl(url);
}

Opener setOpener(Opener replacement)
{
    return std::exchange(opener, std::move(replacement));
}

} // namespace MailTo
