/*
 * Checks the arguments against one table of options and collects the values given, without judging
 * what the values mean. parse() takes the arguments in turn, finds each option's row through
 * named(), and returns either a finished CommandLine or the message for the first argument it
 * refuses. The same table sets the order of given() and of the help, so a new row shows up in all
 * three. Texts in the table are marked for translation but kept in the source language, and are
 * translated when a message or the help is put together.
 */
#include "commandline.h"

#include "core/circuitregistry.h"
#include "core/message.h"
#include "language/language.h"
#include "utf8.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// One row of the table. valueName does two jobs: it names the value in the help, and its presence
// makes parse() expect a value.
struct Option {
    const char *name;       // given as --name, or -name where it is one letter
    const char *valueName;  // nullptr for a flag
    // A row with nullptr here is accepted by parse() but left out of the help.
    const char *help;
    // Read by parse() for flags; an option with a value leaves it at Run.
    CommandLine::Request request = CommandLine::Request::Run;
    // A flag with a help text must have one, as help() joins it to the name without a null check.
    const char *alias = nullptr; // a second spelling of a flag
    // What %1 of the help stands for, where the values are the program's.
    std::string (*values)() = nullptr;
};

// Each circuit by its name and its title in the operation choice.
std::string circuitTitles()
{
    // Called through Option::values while the help is being built, so the titles come out in the
    // language installed at that moment and not at program start.
    QStringList list;
    for (const CircuitDescription &circuit : CircuitRegistry::all()) {
        // The pattern and the title belong to different translation contexts. Both values go into
        // one arg() call, which puts them in together, so a "%1" inside a value would not be
        // replaced again.
        list << QCoreApplication::translate("CommandLine", "%1 — «%2»")
                    .arg(QLatin1String(circuit.traceName), QCoreApplication::translate("Design", circuit.title));
    }
    return list.join(QStringLiteral(", ")).toStdString();
}

// The order of the rows is the order of the help and of given(). The name is also the key under
// which parse() stores the value and value() finds it, so renaming a row means changing the
// callers that ask for it.
const Option kOptions[] = {
    {.name = "circuit",
     .valueName = QT_TRANSLATE_NOOP("CommandLine", "СХЕМА"),
     .help = QT_TRANSLATE_NOOP("CommandLine", "Схема: %1."),
     .values = &circuitTitles},
    {.name = "g",
     .valueName = QT_TRANSLATE_NOOP("CommandLine", "МНОГОЧЛЕН"),
     .help = QT_TRANSLATE_NOOP("CommandLine", "Многочлен g(x) степени от 1 до 10.")},
    {.name = "a",
     .valueName = QT_TRANSLATE_NOOP("CommandLine", "МНОГОЧЛЕН"),
     .help = QT_TRANSLATE_NOOP("CommandLine", "Многочлен a(x) степени от 0 до 10.")},
    {.name = "init",
     .valueName = QT_TRANSLATE_NOOP("CommandLine", "ЯЧЕЙКИ"),
     .help = QT_TRANSLATE_NOOP("CommandLine",
                               "Начальное содержимое ячеек 1..k битами, ячейка 1 первой, или ones — все единицы "
                               "(по умолчанию все 0).")},
    {.name = "task",
     .valueName = QT_TRANSLATE_NOOP("CommandLine", "ФАЙЛ"),
     .help = QT_TRANSLATE_NOOP("CommandLine",
                               "Задание из файла .lsc вместо --circuit, --g, --a и --init; --circuit добавляют, "
                               "только если в задании нет схемы.")},
    {.name = "format",
     .valueName = QT_TRANSLATE_NOOP("CommandLine", "ФОРМАТ"),
     .help = QT_TRANSLATE_NOOP("CommandLine",
                               "text (по умолчанию), csv, json; wavedrom — временная диаграмма для WaveDrom; svg "
                               "или png — временная диаграмма картинкой; pdf — отчёт о всей работе схемы; task — "
                               "само задание, файлом .lsc.")},
    {.name = "cell",
     .valueName = QT_TRANSLATE_NOOP("CommandLine", "НОМЕР"),
     .help = QT_TRANSLATE_NOOP("CommandLine",
                               "Добавляет уровни, которые показывает стандартная ячейка с этим номером (1..k), при "
                               "каждом нажатии: столбцами таблицы, строками диаграммы.")},
    {.name = "variants",
     .valueName = QT_TRANSLATE_NOOP("CommandLine", "ЧИСЛО"),
     .help = QT_TRANSLATE_NOOP("CommandLine",
                               "Вместо прогона записывает в папку --out варианты для группы (от 1 до 99): "
                               "различные задания variant-01.lsc, variant-02.lsc, ..., ответы answers.pdf, "
                               "рабочие листы worksheets.pdf и опись группы lsc-group.txt. Работа во всех "
                               "вариантах почти одна: число клеток рабочего листа (шаги × (ячейки + выход)) "
                               "различается не больше чем вдвое, ни одно частное не равно 0 или 1, а группа из "
                               "трёх и больше вариантов без --circuit получает все три схемы — если диапазоны "
                               "--k и --n это допускают.")},
    {.name = "roster",
     .valueName = QT_TRANSLATE_NOOP("CommandLine", "ФАЙЛ"),
     .help = QT_TRANSLATE_NOOP("CommandLine",
                               "Список студентов в CSV (имя и группа; запятые или точки с запятой, как сохраняет "
                               "таблица): по варианту на студента, с его именем в заголовке. --variants тогда "
                               "можно не указывать, а указанное должно равняться числу студентов.")},
    {.name = "seed",
     .valueName = QT_TRANSLATE_NOOP("CommandLine", "ЧИСЛО"),
     .help = QT_TRANSLATE_NOOP("CommandLine",
                               "Начальное значение случайных чисел для --variants, от 0 до 4294967295 (по "
                               "умолчанию 1): с тем же значением получаются те же варианты.")},
    {.name = "k",
     .valueName = QT_TRANSLATE_NOOP("CommandLine", "СТЕПЕНИ"),
     .help = QT_TRANSLATE_NOOP("CommandLine",
                               "Степень g(x) в вариантах, от 1 до 10, или их диапазон, например 3-5 (по умолчанию "
                               "1-10).")},
    {.name = "n",
     .valueName = QT_TRANSLATE_NOOP("CommandLine", "СТЕПЕНИ"),
     .help = QT_TRANSLATE_NOOP("CommandLine",
                               "Степень a(x) в вариантах, от 0 до 10, или их диапазон, например 4-8 (по умолчанию "
                               "0-10).")},
    {.name = "out",
     .valueName = QT_TRANSLATE_NOOP("CommandLine", "ПАПКА"),
     .help = QT_TRANSLATE_NOOP("CommandLine",
                               "Папка для вариантов: новая, пустая или с прежней группой, которую новая заменяет "
                               "целиком; папку с другими файлами программа не трогает.")},
    {.name = "lang",
     .valueName = QT_TRANSLATE_NOOP("CommandLine", "ЯЗЫК"),
     .help = QT_TRANSLATE_NOOP("CommandLine",
                               "ru или en: язык сообщений, справки и текстового вывода (по умолчанию — язык "
                               "локали: LC_ALL, LC_MESSAGES, LANG).")},
    {.name = "h",
     .valueName = nullptr,
     .help = QT_TRANSLATE_NOOP("CommandLine", "Эта справка."),
     .request = CommandLine::Request::Help,
     .alias = "help"},
    {.name = "help-all", .valueName = nullptr, .help = nullptr, .request = CommandLine::Request::Help},
    {.name = "v",
     .valueName = nullptr,
     .help = QT_TRANSLATE_NOOP("CommandLine", "Версия программы."),
     .request = CommandLine::Request::Version,
     .alias = "version"},
};

// The option an argument names, "--name" or, for one letter, "-n"; and the
// value given with it after "=".
struct Named {
    // Points into kOptions, which lives as long as the program, so it may be kept after named()
    // returns.
    const Option *option = nullptr;
    // Nothing means there was no "="; "--g=" gives an empty string instead, and parse() then does
    // not look at the next argument.
    std::optional<std::string> value;
};

// Splits the argument and looks its name up in the table: "--k=3-5" gives the row "k" with the
// value "3-5", and "-k" the same row with no value. The argument must start with a dash, which
// parse() has checked. A bare "--" has an empty name, matches no row and comes back as nothing.
std::optional<Named> named(const std::string &argument)
{
    const bool longForm = argument.starts_with("--");
    const std::string body = argument.substr(longForm ? 2 : 1);
    // The first "=" ends the name, so the value may contain others. With no "=" the result is
    // npos, and substr() below takes the whole body as the name.
    const std::size_t equals = body.find('=');
    const std::string name = body.substr(0, equals);
    for (const Option &option : kOptions) {
        const bool letter = std::string(option.name).size() == 1;
        const bool matches = name == option.name || (option.alias && name == option.alias);
        // Two dashes accept every name and alias, one-letter names included. One dash accepts a
        // one-letter name alone: "-h", "--h" and "--help" pass, while "-help" and "-circuit" do
        // not.
        if (matches && (longForm || (letter && name == option.name))) {
            Named found{.option = &option, .value = std::nullopt};
            if (equals != std::string::npos)
                found.value = body.substr(equals + 1);
            return found;
        }
    }
    return std::nullopt;
}

// One of the trace's messages, marked QT_TRANSLATE_NOOP("CommandLine", ...),
// in its language with the values in place of %1, %2, ...
std::string said(const char *source, std::vector<std::string> values = {})
{
    return Language::text({.context = "CommandLine", .source = source, .values = std::move(values), .inner = {}})
        .toStdString();
}

std::string translated(const char *text)
{
    // tr() looks in the context "CommandLine", the one the table's texts are marked with; a text
    // marked with another context would stay untranslated.
    return CommandLine::tr(text).toStdString();
}

// The text in lines of at most `width` letters, each after the indent.
std::string wrapped(const std::string &text, const std::string &indent, std::size_t width)
{
    // Fills each line with as many words as fit. The width leaves out the indent, and a word
    // longer than the width is not cut but gets a line of its own.
    std::string lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        // The last word has no space after it and find() returns npos. Without the clamp to the
        // size, end + 1 would wrap round to 0 and the loop would start over for ever.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, end - start);
        // The 1 is the space before the word: at width 66, a line of 60 letters takes a word of 5
        // but not one of 6. Counting bytes would break Russian lines far too early, as a Cyrillic
        // letter takes two in UTF-8.
        if (!line.empty() && letters(line) + 1 + letters(word) > width) {
            lines += indent + line + '\n';
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    // The last line is still pending when the loop ends. An empty text therefore gives one line
    // with just the indent.
    return lines + indent + line + '\n';
}

} // namespace

std::variant<CommandLine, std::string> CommandLine::parse(const std::vector<std::string> &arguments)
{
    // With no arguments this is returned as it stands: Request::Run and no values, which is not an
    // error here.
    CommandLine line;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // Refuses an empty argument, a lone "-" and any word without a dash. Values given as
        // separate arguments do not get here, because the step that reads them moves the iterator
        // past them.
        if (argument->size() < 2 || !argument->starts_with('-'))
            return said(QT_TRANSLATE_NOOP("CommandLine", "лишний аргумент «%1»"), {visiblePart(*argument)});
        const std::optional<Named> found = named(*argument);
        if (!found)
            return said(QT_TRANSLATE_NOOP("CommandLine", "неизвестный параметр «%1»"), {visiblePart(*argument)});
        const Option &option = *found->option;
        // Messages name the option as the table does, whichever spelling was used: "-h=1" and
        // "--help=1" are both reported as "--h".
        const std::string name = std::string("--") + option.name;
        if (!option.valueName) {
            if (found->value)
                return said(QT_TRANSLATE_NOOP("CommandLine", "%1: значение не нужно"), {name});
            // Help wins over the version in either order: "--version --help" and "--help
            // --version" both end as Help. Repeating a flag is no error, unlike repeating an
            // option with a value.
            if (line.request_ == Request::Run || option.request == Request::Help)
                line.request_ = option.request;
            // The rest is still parsed, so a bad argument after --help refuses the whole command
            // line.
            continue;
        }
        std::string value;
        if (found->value) {
            // Kept as written, even if empty or starting with a dash; the dash test below is for a
            // value given as a separate argument.
            value = *found->value;
        } else {
            // Tested before the iterator moves, since reading at end() would be undefined.
            if (std::next(argument) == arguments.end())
                return said(QT_TRANSLATE_NOOP("CommandLine", "%1: не указано значение"), {name});
            // Moves the loop's own iterator, so the next round starts after the value.
            value = *++argument;
            // No value of any option starts with '-': this is the next
            // option, taken as the value because the value itself was left
            // out.
            if (value.starts_with('-'))
                return said(QT_TRANSLATE_NOOP("CommandLine", "%1: не указано значение (перед «%2»)"),
                            {name, visiblePart(value)});
        }
        // emplace() does not overwrite, and its second member is false if the key is there
        // already. The key is the table's name, so "-g 11 --g 11" is refused too, though the
        // values are equal.
        if (!line.values_.emplace(option.name, value).second)
            return said(QT_TRANSLATE_NOOP("CommandLine", "%1: указан больше одного раза"), {name});
    }
    return line;
}

std::optional<std::string> CommandLine::value(const std::string &option) const
{
    // The name is given without dashes. An option not given and a name not in the table both
    // return nothing, while "--g=" returns an empty string.
    const auto found = values_.find(option);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::pair<std::string, std::string>> CommandLine::given() const
{
    std::vector<std::pair<std::string, std::string>> given;
    // Walks the table because the map is sorted by name: for "--a 1 --g 11" the map would give a
    // before g, the table gives g first.
    for (const Option &option : kOptions) {
        if (const auto found = values_.find(option.name); found != values_.end())
            given.emplace_back(*found);
    }
    return given;
}

std::string CommandLine::usage()
{
    // Joins the names with "|" for the synopsis, taking them from the registry so that a new
    // circuit appears without a change here.
    std::string names;
    for (const CircuitDescription &circuit : CircuitRegistry::all())
        names += (names.empty() ? "" : "|") + std::string(circuit.traceName);
    return tr("Использование: lsc-trace --circuit %1 --g МНОГОЧЛЕН --a МНОГОЧЛЕН [ПАРАМЕТРЫ]\n"
              "               lsc-trace --task ФАЙЛ [ПАРАМЕТРЫ]\n"
              "               lsc-trace --variants ЧИСЛО --out ПАПКА [ПАРАМЕТРЫ]\n"
              "               lsc-trace --roster ФАЙЛ --out ПАПКА [ПАРАМЕТРЫ]\n"
              "Подробнее: lsc-trace --help\n")
        .arg(QString::fromStdString(names))
        .toStdString();
}

std::string CommandLine::help()
{
    // Laid out by hand and not passed through wrapped(), which splits at spaces alone and would
    // count a line break as part of a word.
    std::string text = tr(
        "Использование: lsc-trace --circuit СХЕМА --g МНОГОЧЛЕН --a МНОГОЧЛЕН [ПАРАМЕТРЫ]\n"
        "               lsc-trace --task ФАЙЛ [ПАРАМЕТРЫ]\n"
        "               lsc-trace --variants ЧИСЛО --out ПАПКА [--seed ЧИСЛО]\n"
        "                         [--circuit СХЕМА] [--k СТЕПЕНИ] [--n СТЕПЕНИ]\n"
        "               lsc-trace --roster ФАЙЛ --out ПАПКА [те же ПАРАМЕТРЫ]\n"
        "\n"
        "Прогоняет одну линейную переключательную схему над GF(2) нажатие за нажатием\n"
        "и выводит её состояние на стандартный вывод; или составляет варианты заданий\n"
        "для группы с ответами и рабочими листами.\n"
        "Многочлен задаётся алгебраически (\"x^3 + x + 1\" или \"x3 + x + 1\")\n"
        "или строкой битов, старший коэффициент первым (\"1011\"); длина строки\n"
        "задаёт степень.\n"
        "\n"
        "Параметры:\n").toStdString();
    for (const Option &option : kOptions) {
        if (!option.help)
            continue;
        std::string names;
        // Three forms: a flag as "-h, --help", a one-letter option as "-g, --g" with its value
        // name, and a longer one as "--circuit" with its value name.
        if (!option.valueName)
            names = std::string("-") + option.name + ", --" + option.alias;
        else if (std::string(option.name).size() == 1)
            names = std::string("-") + option.name + ", --" + option.name + " " + translated(option.valueName);
        else
            names = std::string("--") + option.name + " " + translated(option.valueName);
        const QString help = tr(option.help);
        // arg() is called just for rows with values, since Qt warns when a text has no place for
        // the argument. This local hides the function said() for the rest of the loop body.
        const std::string said = option.values ? help.arg(QString::fromStdString(option.values())).toStdString()
                                               : help.toStdString();
        // 66 letters after an indent of 6 keep the help within 72 columns, unless a single word is
        // longer.
        text += "  " + names + '\n' + wrapped(said, "      ", 66);
    }
    text += tr("\n"
               "Коды завершения: 0 — готово; 1 — вывод или файлы вариантов не удалось\n"
               "записать; 2 — неверные параметры.\n")
                .toStdString();
    return text;
}
