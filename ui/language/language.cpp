#include "language/language.h"

#include "core/message.h"
#include "files/settingsfile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

using Language::Choice;

const QString kSettingsKey = QStringLiteral("language");

Choice installed = Choice::Russian;
// The program's translation and Qt's own, for the language installed;
// none where the language needs none or its file is missing.
std::unique_ptr<QTranslator> program;
std::unique_ptr<QTranslator> qt;

std::unique_ptr<QTranslator> loaded(const QLocale &locale, const QString &file, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, file, QStringLiteral("_"), folder))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

Choice Language::ofLocale(const QLocale &locale)
{
    return locale.language() == QLocale::Russian ? Choice::Russian : Choice::English;
}

std::optional<Choice> Language::ofCode(QStringView code)
{
    if (code == u"ru")
        return Choice::Russian;
    if (code == u"en")
        return Choice::English;
    return std::nullopt;
}

QString Language::code(Choice choice)
{
    return choice == Choice::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

Choice Language::preferred()
{
    const std::optional<Choice> remembered = ofCode(SettingsFile::value(kSettingsKey).value_or(QString()));
    return remembered.value_or(ofLocale(QLocale::system()));
}

std::optional<QString> Language::remember(Choice choice)
{
    return SettingsFile::remember(kSettingsKey, code(choice));
}

void Language::install(Choice choice)
{
    program.reset();
    qt.reset();
    installed = choice;
    if (choice == Choice::English) {
        // The texts are written in Russian; English is their translation.
        program = loaded(QLocale(QLocale::English), QStringLiteral("lsc"), QStringLiteral(":/lsc/i18n"));
    } else {
        // Qt's texts are written in English; "qt" gathers those of every
        // module, the widgets' and the print dialogs' alike. Where they
        // are not installed, Qt's dialogs speak English.
        qt = loaded(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qt"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}

Choice Language::current()
{
    return installed;
}

QString Language::text(const Message &message)
{
    // In one pass, so that a value holding "%1" stays as it is.
    const QString source = QCoreApplication::translate(message.context, message.source);
    QString text;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const qsizetype index = source[i] == u'%' && i + 1 < source.size() ? source[i + 1].digitValue() - 1 : -1;
        const qsizetype values = static_cast<qsizetype>(message.values.size());
        if (index >= 0 && index < values) {
            text += QString::fromStdString(message.values[static_cast<std::size_t>(index)]);
            ++i;
        } else if (index >= values && index < values + static_cast<qsizetype>(message.inner.size())) {
            text += Language::text(message.inner[static_cast<std::size_t>(index - values)]);
            ++i;
        } else {
            text += source[i];
        }
    }
    return text;
}
