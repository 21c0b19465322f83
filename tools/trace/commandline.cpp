#include "commandline.h"

#include "utf8.h"

#include <algorithm>
#include <iterator>

namespace {

struct Option {
    const char *name;       // given as --name, or -name where it is one letter
    const char *valueName;  // nullptr for a flag
    const char *help;
    CommandLine::Request request = CommandLine::Request::Run;
    const char *alias = nullptr; // a second spelling of a flag
};

const Option kOptions[] = {
    {.name = "circuit", .valueName = "СХЕМА",
     .help = "div — схема деления, mul1 или mul2 — схема умножения (вариант 1 или 2)."},
    {.name = "g", .valueName = "МНОГОЧЛЕН", .help = "Многочлен g(x) степени от 1 до 10."},
    {.name = "a", .valueName = "МНОГОЧЛЕН", .help = "Многочлен a(x) степени от 0 до 10."},
    {.name = "init", .valueName = "ЯЧЕЙКИ",
     .help = "Начальное содержимое ячеек 1..k битами, ячейка 1 первой, или ones — все единицы "
             "(по умолчанию все 0)."},
    {.name = "task", .valueName = "ФАЙЛ",
     .help = "Задание из файла .lsc вместо --circuit, --g, --a и --init; --circuit добавляют, только если "
             "в задании нет схемы."},
    {.name = "format", .valueName = "ФОРМАТ",
     .help = "text (по умолчанию), csv, json; wavedrom — временная диаграмма для WaveDrom; svg или png — "
             "временная диаграмма картинкой; pdf — отчёт о всей работе схемы; task — само задание, файлом "
             ".lsc."},
    {.name = "cell", .valueName = "НОМЕР",
     .help = "Добавляет уровни, которые показывает стандартная ячейка с этим номером (1..k), при каждом "
             "нажатии: столбцами таблицы, строками диаграммы."},
    {.name = "h", .valueName = nullptr, .help = "Эта справка.", .request = CommandLine::Request::Help,
     .alias = "help"},
    {.name = "help-all", .valueName = nullptr, .help = nullptr, .request = CommandLine::Request::Help},
    {.name = "v", .valueName = nullptr, .help = "Версия программы.", .request = CommandLine::Request::Version,
     .alias = "version"},
};

// The option an argument names, "--name" or, for one letter, "-n"; and the
// value given with it after "=".
struct Named {
    const Option *option = nullptr;
    std::optional<std::string> value;
};

std::optional<Named> named(const std::string &argument)
{
    const bool longForm = argument.starts_with("--");
    const std::string body = argument.substr(longForm ? 2 : 1);
    const std::size_t equals = body.find('=');
    const std::string name = body.substr(0, equals);
    for (const Option &option : kOptions) {
        const bool letter = std::string(option.name).size() == 1;
        const bool matches = name == option.name || (option.alias && name == option.alias);
        if (matches && (longForm || (letter && name == option.name))) {
            Named found{.option = &option, .value = std::nullopt};
            if (equals != std::string::npos)
                found.value = body.substr(equals + 1);
            return found;
        }
    }
    return std::nullopt;
}

std::string quoted(const std::string &text)
{
    return "«" + text + "»";
}

// The text in lines of at most `width` letters, each after the indent.
std::string wrapped(const std::string &text, const std::string &indent, std::size_t width)
{
    std::string lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, end - start);
        if (!line.empty() && letters(line) + 1 + letters(word) > width) {
            lines += indent + line + '\n';
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    return lines + indent + line + '\n';
}

} // namespace

std::variant<CommandLine, std::string> CommandLine::parse(const std::vector<std::string> &arguments)
{
    CommandLine line;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (argument->size() < 2 || !argument->starts_with('-'))
            return "лишний аргумент " + quoted(*argument);
        const std::optional<Named> found = named(*argument);
        if (!found)
            return "неизвестный параметр " + quoted(*argument);
        const Option &option = *found->option;
        const std::string name = std::string("--") + option.name;
        if (!option.valueName) {
            if (found->value)
                return name + ": значение не нужно";
            if (line.request_ == Request::Run || option.request == Request::Help)
                line.request_ = option.request;
            continue;
        }
        std::string value;
        if (found->value) {
            value = *found->value;
        } else {
            if (std::next(argument) == arguments.end())
                return name + ": не указано значение";
            value = *++argument;
            // No value of any option starts with '-': this is the next
            // option, taken as the value because the value itself was left
            // out.
            if (value.starts_with('-'))
                return name + ": не указано значение (перед " + quoted(value) + ")";
        }
        if (!line.values_.emplace(option.name, value).second)
            return name + ": указан больше одного раза";
    }
    return line;
}

std::optional<std::string> CommandLine::value(const std::string &option) const
{
    const auto found = values_.find(option);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::string CommandLine::usage()
{
    return "Использование: lsc-trace --circuit div|mul1|mul2 --g МНОГОЧЛЕН --a МНОГОЧЛЕН [ПАРАМЕТРЫ]\n"
           "               lsc-trace --task ФАЙЛ [ПАРАМЕТРЫ]\n"
           "Подробнее: lsc-trace --help\n";
}

std::string CommandLine::help()
{
    std::string text =
        "Использование: lsc-trace --circuit СХЕМА --g МНОГОЧЛЕН --a МНОГОЧЛЕН [ПАРАМЕТРЫ]\n"
        "               lsc-trace --task ФАЙЛ [ПАРАМЕТРЫ]\n"
        "\n"
        "Прогоняет одну линейную переключательную схему над GF(2) нажатие за нажатием\n"
        "и выводит её состояние на стандартный вывод.\n"
        "Многочлен задаётся алгебраически (\"x^3 + x + 1\" или \"x3 + x + 1\")\n"
        "или строкой битов, старший коэффициент первым (\"1011\"); длина строки\n"
        "задаёт степень.\n"
        "\n"
        "Параметры:\n";
    for (const Option &option : kOptions) {
        if (!option.help)
            continue;
        std::string names;
        if (!option.valueName)
            names = std::string("-") + option.name + ", --" + option.alias;
        else if (std::string(option.name).size() == 1)
            names = std::string("-") + option.name + ", --" + option.name + " " + option.valueName;
        else
            names = std::string("--") + option.name + " " + option.valueName;
        text += "  " + names + '\n' + wrapped(option.help, "      ", 66);
    }
    text += "\n"
            "Коды завершения: 0 — готово; 1 — вывод не удалось записать;\n"
            "2 — неверные параметры.\n";
    return text;
}
