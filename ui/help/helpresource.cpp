/*
 * Joins a help file's name to the folder of the current language, which is read anew at each call.
 */
#include "help/helpresource.h"

#include "language/language.h"

QString HelpResource::path(const char *file)
{
    const QString folder = Language::current() == Language::Choice::English ? QStringLiteral(":/lsc/help/en/")
                                                                              : QStringLiteral(":/lsc/help/");
    return folder + QString::fromLatin1(file);
}
