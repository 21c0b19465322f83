/*
 * Turns the text of a table with one or two columns, name and group, into a list of students, or
 * into a refusal carrying the file, the line and the reason. The whole text is checked first for
 * size, zero bytes and encoding; then one separator is chosen for all of it, and the rows are
 * split into tidied fields one by one. The first problem met ends the reading, so a caller gets
 * either the full list or one refusal, not a partial list. Reading from a path only loads the text
 * and hands it to the same parser.
 */
#include "core/roster.h"

#include "core/studentname.h"
#include "core/textfile.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using TextFile::trimmed;

// LSC_TR_NOOP keeps only the text and drops its context, so the context reaches the Message from
// here. It has to stay equal to the "Roster" written in each LSC_TR_NOOP, or a translation filed
// under one would be looked up under the other.
constexpr const char *kContext = "Roster";

Message rosterMessage(const char *source, std::vector<std::string> values = {})
{
    return {.context = kContext, .source = source, .values = std::move(values), .inner = {}};
}

Message tooLarge()
{
    // The limit is given in whole KiB by integer division, so a kMaxSize that is not a multiple of
    // 1024 would be shown rounded down.
    return rosterMessage(LSC_TR_NOOP("Roster", "файл больше %1 КиБ: это не список студентов"),
                         {std::to_string(Roster::kMaxSize / 1024)});
}

// The lines of the text, ended by "\r\n", "\n" or a lone "\r".
std::vector<std::string_view> rows(std::string_view text)
{
    // The rows are views into the text and hold only as long as it does. Empty lines are kept as
    // empty rows, so that a row's index plus one is its line number.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        // In "a\r\nb" the end is found at 1 and the next row starts at 3; a lone "\r" or "\n"
        // moves on by one. After a last line without an ending, start becomes size + 1 and the
        // loop stops; a final line ending adds no empty row.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// The separator of the fields: the first comma or semicolon outside quotes.
char separatorOf(std::string_view text)
{
    bool quoted = false;
    for (const char c : text) {
        // A doubled quote inside a quoted field flips the state twice and so leaves it as it was.
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == ',' || c == ';'))
            return c;
    }
    // With a single column there is no separator to find, and the comma merely serves as one that
    // does not occur outside quotes.
    return ',';
}

// The field trimmed, each run of blanks inside it one space.
std::string tidied(std::string_view field)
{
    std::string tidy;
    for (const char c : trimmed(field)) {
        const bool blank = c == ' ' || c == '\t';
        if (!blank)
            tidy += c;
        else if (!tidy.empty() && tidy.back() != ' ')
            tidy += ' ';
    }
    return tidy;
}

// The fields of one line, or why it is not a row of fields.
std::variant<std::vector<std::string>, Message> fieldsOf(std::string_view line, char separator)
{
    // The result has at least one field: an empty line gives one empty field, and "a," gives "a"
    // and an empty one. Callers rely on this when they take fields[0].
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        std::string field;
        // A quote opens a quoted field only as its first character after blanks; further on in an
        // unquoted field it is an ordinary character.
        if (i < line.size() && line[i] == '"') {
            ++i;
            while (true) {
                if (i >= line.size())
                    return rosterMessage(LSC_TR_NOOP("Roster", "кавычка открыта, но не закрыта в этой строке"));
                // The doubled quote must be tested before the single one, which would otherwise
                // close the field at its first half. The field "a ""b""" is read as a "b".
                if (line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                    field += '"';
                    i += 2;
                } else if (line[i] == '"') {
                    ++i;
                    break;
                } else {
                    field += line[i++];
                }
            }
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
                ++i;
            if (i < line.size() && line[i] != separator)
                return rosterMessage(LSC_TR_NOOP("Roster", "после закрывающей кавычки ожидается «%1» или конец строки"),
                                     {std::string(1, separator)});
        } else {
            const std::size_t end = std::min(line.find(separator, i), line.size());
            field = line.substr(i, end - i);
            i = end;
        }
        fields.push_back(tidied(field));
        // A separator at the very end of the line is still unread here, so the loop goes round
        // once more and adds the empty field after it.
        if (i >= line.size())
            return fields;
        ++i; // the separator
    }
}

// Whether the row is a header: the first word of its first field names the
// column of names, or that of its second field the column of groups.
bool isHeader(const std::vector<std::string> &fields)
{
    static constexpr std::array<std::string_view, 10> kNames = {
        "name", "student", "students", "имя", "фио", "ф.и.о.", "ф.и.о", "студент", "студенты", "фамилия"};
    static constexpr std::array<std::string_view, 3> kGroups = {"group", "группа", "гр."};
    const auto among = [](const auto &words, const std::string &field) {
        const std::string lower = StudentName::key(field);
        // Only the first word counts, so "ФИО студента" is compared as "фио"; without a space,
        // find gives npos and the whole field is compared.
        return std::find(words.begin(), words.end(), lower.substr(0, lower.find(' '))) != words.end();
    };
    return among(kNames, fields[0]) || (fields.size() > 1 && among(kGroups, fields[1]));
}

} // namespace

namespace Roster {

std::variant<std::vector<Student>, TaskFileRefusal> parse(std::string_view text, const std::string &file,
                                                          std::size_t most)
{
    const auto refuse = [&file](int line, Message why) {
        return TaskFileRefusal{.file = file, .line = line, .reason = std::move(why)};
    };
    if (text.size() > kMaxSize)
        return refuse(0, tooLarge());
    // The mark has to go before the fields are read, or it would stand before an opening quote or
    // a header's first word and hide it.
    text = TextFile::withoutByteOrderMark(text);
    // A zero byte is valid UTF-8, so the encoding check below would let it through.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
        return refuse(TextFile::lineAt(text, zero),
                      rosterMessage(LSC_TR_NOOP("Roster", "нулевой байт: это двоичный файл, а не список студентов")));
    if (const std::size_t bad = TextFile::firstInvalidUtf8(text); bad != std::string_view::npos)
        return refuse(TextFile::lineAt(text, bad),
                      rosterMessage(LSC_TR_NOOP("Roster",
                                                "текст не в кодировке UTF-8: сохраните таблицу как CSV в UTF-8")));

    const char separator = separatorOf(text);
    std::vector<Student> students;
    bool first = true;
    const std::vector<std::string_view> lines = rows(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        std::variant<std::vector<std::string>, Message> read = fieldsOf(lines[i], separator);
        if (auto *wrong = std::get_if<Message>(&read))
            return refuse(line, std::move(*wrong));
        const std::vector<std::string> &fields = std::get<std::vector<std::string>>(read);
        // Blank rows, also those of separators alone such as ";;", are passed over before `first`
        // is cleared, so a header may follow them. Only the first row with content can be a
        // header.
        if (std::all_of(fields.begin(), fields.end(), [](const std::string &f) { return f.empty(); }))
            continue;
        const bool header = first && isHeader(fields);
        first = false;
        if (header)
            continue;
        // The min keeps the start within a row of one field. Empty columns after the second are
        // accepted, so "Иванов;ИКБО;;" passes.
        if (const auto extra = std::find_if(fields.begin() + std::min<std::ptrdiff_t>(2, std::ssize(fields)),
                                            fields.end(), [](const std::string &f) { return !f.empty(); });
            extra != fields.end())
            return refuse(line, rosterMessage(LSC_TR_NOOP("Roster",
                                                          "лишний столбец «%1»: ожидаются только имя студента и "
                                                          "группа"),
                                              {visiblePart(*extra)}));
        if (fields[0].empty())
            return refuse(line, rosterMessage(LSC_TR_NOOP("Roster", "нет имени студента: первый столбец пуст")));
        Student student{.name = fields[0], .group = fields.size() > 1 ? fields[1] : std::string(), .line = line};
        // The grader would take the two for one student.
        const auto same = std::find_if(students.begin(), students.end(), [&student](const Student &other) {
            // Name and group must both match, so namesakes in different groups are two students.
            return StudentName::same(other.name, student.name) && StudentName::same(other.group, student.group);
        });
        if (same != students.end() && same->name == student.name)
            return refuse(line, rosterMessage(LSC_TR_NOOP("Roster", "«%1» уже есть в строке %2"),
                                              {visiblePart(student.name), std::to_string(same->line)}));
        if (same != students.end())
            return refuse(line, rosterMessage(LSC_TR_NOOP("Roster",
                                                          "«%1» — тот же студент, что «%2» в строке %3: имена "
                                                          "различаются только регистром букв или «ё» и «е»"),
                                              {visiblePart(student.name), visiblePart(same->name),
                                               std::to_string(same->line)}));
        // Tested before the student is added, so exactly `most` students are accepted and the next
        // one is refused. A repeated student beyond the limit is reported as a repeat, since that
        // check comes first.
        if (students.size() == most)
            return refuse(line, rosterMessage(LSC_TR_NOOP("Roster",
                                                          "студентов больше %1: столько вариантов программа не "
                                                          "составляет"),
                                              {std::to_string(most)}));
        students.push_back(std::move(student));
    }
    if (students.empty())
        return refuse(0, rosterMessage(LSC_TR_NOOP("Roster", "в списке нет ни одного студента")));
    return students;
}

std::variant<std::vector<Student>, TaskFileRefusal> read(const std::string &path, std::size_t most)
{
    std::variant<std::string, Message> text = TextFile::read(path, kMaxSize, tooLarge());
    if (auto *failure = std::get_if<Message>(&text))
        return TaskFileRefusal{.file = path, .line = 0, .reason = std::move(*failure)};
    return parse(std::get<std::string>(text), path, most);
}

} // namespace Roster
