/*
 * Scans the arguments for --lang in both spellings and falls back to the system locale when the
 * scan ends with no language.
 */
#include "command/commandlanguage.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace CommandLanguage {

Language::Choice chosen(const std::vector<std::string> &arguments)
{
    std::optional<Language::Choice> named;
    // The scan runs to the end, so the last --lang decides: "--lang=en --lang ru" gives ru.
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (argument->starts_with("--lang="))
            named = Language::ofCode(QString::fromStdString(argument->substr(7)));
        else if (*argument == "--lang" && std::next(argument) != arguments.end())
            named = Language::ofCode(QString::fromStdString(*std::next(argument)));
    }
    return named.value_or(Language::ofLocale(QLocale::system()));
}

} // namespace CommandLanguage
