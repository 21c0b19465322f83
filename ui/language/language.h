#pragma once

#include <QString>

#include <optional>

class QLocale;
struct Message;

// The language the program speaks: Russian, in which its texts are
// written, or English, from the translation built into it. Qt's own texts,
// the buttons of its dialogs, follow.
namespace Language {

enum class Choice { Russian, English };

// Russian for a Russian locale (ru, ru_RU, ru_UA, ...), English for every
// other.
Choice ofLocale(const QLocale &locale);
// "ru" or "en", as lsc-trace's --lang takes it; nothing for anything else.
std::optional<Choice> ofCode(QStringView code);
QString code(Choice choice);

// The language chosen last in the start window, remembered in the user's
// settings; where none was, the system locale's (LC_ALL, LC_MESSAGES,
// LANG).
Choice preferred();
// Why the choice could not be remembered, in the language installed, or
// nothing.
std::optional<QString> remember(Choice choice);

// Makes the language the program's from here on: tr() and Qt's dialogs
// speak it. The texts of the language before are dropped.
void install(Choice choice);
Choice current();

// A message of the core, in the language installed.
QString text(const Message &message);

} // namespace Language
