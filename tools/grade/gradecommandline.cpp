/*
 * Reads the arguments in one pass, sorting them into requests, options with a value, and reports,
 * and stops with a message at the first one it cannot accept. Only after the pass does it check
 * that a grading run has its group, a table to write and a report, since these may come in any
 * order. The language is merely stored as given here; its code is not checked.
 */
#include "gradecommandline.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

std::string said(const char *source)
{
    return GradeCommandLine::tr(source).toStdString();
}

std::string said(const char *source, const std::string &value)
{
    return GradeCommandLine::tr(source).arg(QString::fromStdString(value)).toStdString();
}

} // namespace

std::variant<GradeCommandLine, std::string> GradeCommandLine::parse(const std::vector<std::string> &arguments)
{
    GradeCommandLine line;
    std::optional<std::string> group;
    // Each option with a value is paired with the place that receives it, so a new one needs only
    // an entry and a larger array size. The pointers lead into the local line and are used only
    // within this call.
    const std::array<std::pair<const char *, std::optional<std::string> *>, 4> valued = {{
        {"--group", &group}, {"--csv", &line.csv_}, {"--pdf", &line.pdf_}, {"--lang", &line.language_}}};
    bool options = true;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // A lone "-" and an empty argument are too short to be options and count as reports, as
        // does everything after "--".
        if (!options || argument->size() < 2 || !argument->starts_with('-')) {
            line.reports_.push_back(*argument);
            continue;
        }
        if (*argument == "--") {
            options = false;
            continue;
        }
        if (*argument == "-h" || *argument == "--help") {
            line.request_ = Request::Help;
            continue;
        }
        if (*argument == "-v" || *argument == "--version") {
            // Version replaces only the default request, while help replaces either, so "-h -v"
            // and "-v -h" both end in help.
            if (line.request_ == Request::Grade)
                line.request_ = Request::Version;
            continue;
        }
        // Without an equals sign the position is npos and substr yields the whole argument as the
        // name. The split is at the first sign, so "--csv=a=b.csv" gives the value "a=b.csv".
        const std::size_t equals = argument->find('=');
        const std::string name = argument->substr(0, equals);
        const auto option = std::find_if(valued.begin(), valued.end(), [&](const auto &o) { return name == o.first; });
        if (option == valued.end())
            return said(QT_TR_NOOP("неизвестный параметр «%1»"), *argument);
        std::string value;
        if (equals != std::string::npos) {
            value = argument->substr(equals + 1);
        } else {
            if (std::next(argument) == arguments.end())
                return said(QT_TR_NOOP("%1: не указано значение"), name);
            // Moving the iterator on keeps the value from being read again as a report. It is
            // taken even if it begins with a dash.
            value = *++argument;
        }
        // Catches both "--csv=" and an empty argument after "--csv".
        if (value.empty())
            return said(QT_TR_NOOP("%1: не указано значение"), name);
        // Being already filled is what marks an option as repeated, which works because an empty
        // value has been refused above.
        if (*option->second)
            return said(QT_TR_NOOP("%1: указан больше одного раза"), name);
        *option->second = value;
    }
    // Help and version need no group, table or report. A bad option has been refused before this
    // point, even beside --help.
    if (line.request_ != Request::Grade)
        return line;
    if (!group)
        return said(QT_TR_NOOP("не указана папка группы: --group ПАПКА"));
    line.group_ = *group;
    if (!line.csv_ && !line.pdf_)
        return said(QT_TR_NOOP("не указано, куда записать таблицу: --csv ФАЙЛ или --pdf ФАЙЛ"));
    if (line.reports_.empty())
        return said(QT_TR_NOOP("не указан ни один отчёт"));
    return line;
}

std::string GradeCommandLine::usage()
{
    return tr("Использование: lsc-grade --group ПАПКА [--csv ФАЙЛ] [--pdf ФАЙЛ] ОТЧЁТ...\n"
              "Подробнее: lsc-grade --help\n")
        .toStdString();
}

std::string GradeCommandLine::help()
{
    return tr("Использование: lsc-grade --group ПАПКА [--csv ФАЙЛ] [--pdf ФАЙЛ] [--lang ЯЗЫК]\n"
              "                         [--] ОТЧЁТ...\n"
              "\n"
              "Оценивает отчёты группы по записям работы схемы, вложенным в них, и\n"
              "составляет таблицу оценок: CSV для электронной таблицы или системы курсов\n"
              "и PDF для печати. Отчёт — файл PDF, сохранённый программой, или запись\n"
              "работы (.lsc-run) сама по себе. Оценка вычисляется заново по заданию и\n"
              "прогнозам: шаги, верные с первой проверки, из шагов работы схемы, повторы\n"
              "и первый ответ; оценка, записанная в отчёте, не берётся на веру.\n"
              "\n"
              "Параметры:\n"
              "  --group ПАПКА\n"
              "      Папка вариантов группы, которую записал lsc-trace --variants.\n"
              "  --csv ФАЙЛ\n"
              "      Таблица оценок в CSV: UTF-8, через запятую.\n"
              "  --pdf ФАЙЛ\n"
              "      Та же таблица для печати, на листах A4.\n"
              "  --lang ЯЗЫК\n"
              "      ru или en: язык сообщений и таблицы (по умолчанию — язык локали:\n"
              "      LC_ALL, LC_MESSAGES, LANG).\n"
              "  -h, --help\n"
              "      Эта справка.\n"
              "  -v, --version\n"
              "      Версия программы.\n"
              "\n"
              "Отметки в столбце flags: not-in-group — задание не из вариантов группы;\n"
              "other-variant — по списку группы у студента другой вариант;\n"
              "contradicts-run — запись противоречит работе схемы; same-predictions — те\n"
              "же прогнозы, что у другого студента; unreadable — отчёт не прочитан;\n"
              "not-in-roster — студента нет в списке группы; no-report — отчёта нет.\n"
              "\n"
              "Коды завершения: 0 — таблица записана; 1 — файл таблицы не удалось\n"
              "записать; 2 — неверные параметры или папка группы не прочитана.\n")
        .toStdString();
}
