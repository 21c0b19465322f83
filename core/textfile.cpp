/*
 * Loads a small file into memory and provides the checks and cuts that a parser of its text needs.
 * Reading refuses by file type and by size before it opens the file, and a refusal comes back as a
 * Message in place of the text. The text helpers keep no state. Those that return views point into
 * the caller's buffer, which must outlive them, while oneLine returns a copy of its own.
 */
#include "core/textfile.h"

#include "core/utf8.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

namespace {

// Repeats the context written out in each LSC_TR_NOOP below, so the two change together.
constexpr const char *kContext = "TextFile";

Message fileMessage(const char *source, std::vector<std::string> values = {})
{
    return {.context = kContext, .source = source, .values = std::move(values), .inner = {}};
}

// Why a file could not be read.
Message readFailure(int errorNumber)
{
    // The number is an errno value, from a filesystem call or from the stream; one not listed here
    // is kept in the message.
    switch (errorNumber) {
    case ENOENT:
        return fileMessage(LSC_TR_NOOP("TextFile", "такого файла нет"));
    case ENOTDIR:
        return fileMessage(LSC_TR_NOOP("TextFile", "такой папки нет"));
    case EACCES:
    case EPERM:
        return fileMessage(LSC_TR_NOOP("TextFile", "нет прав на чтение"));
    case EISDIR:
        return fileMessage(LSC_TR_NOOP("TextFile", "это папка, а не файл"));
    case ENAMETOOLONG:
        return fileMessage(LSC_TR_NOOP("TextFile", "слишком длинное имя файла"));
    case ELOOP:
        return fileMessage(LSC_TR_NOOP("TextFile", "в пути слишком много символических ссылок"));
    case EMFILE:
    case ENFILE:
        return fileMessage(LSC_TR_NOOP("TextFile", "открыто слишком много файлов"));
    case EIO:
        return fileMessage(LSC_TR_NOOP("TextFile", "ошибка ввода-вывода"));
    case ENOMEM:
        return fileMessage(LSC_TR_NOOP("TextFile", "не хватает памяти"));
    default:
        return fileMessage(LSC_TR_NOOP("TextFile", "не удалось прочитать файл: системная ошибка номер %1"),
                           {std::to_string(errorNumber)});
    }
}

// What is read from a file that is not a plain file, or nothing for one.
std::optional<Message> notAPlainFile(std::filesystem::file_type type)
{
    using std::filesystem::file_type;
    switch (type) {
    case file_type::regular:
        return std::nullopt;
    case file_type::directory:
        return fileMessage(LSC_TR_NOOP("TextFile", "это папка, а не файл"));
    case file_type::fifo:
        return fileMessage(LSC_TR_NOOP("TextFile", "это канал, а не файл"));
    case file_type::socket:
        return fileMessage(LSC_TR_NOOP("TextFile", "это сокет, а не файл"));
    case file_type::block:
    case file_type::character:
        return fileMessage(LSC_TR_NOOP("TextFile", "это устройство, а не файл"));
    default:
        return fileMessage(LSC_TR_NOOP("TextFile", "это не обычный файл"));
    }
}

} // namespace

namespace TextFile {

std::variant<std::string, Message> read(const std::string &path, std::size_t maxSize, const Message &tooLarge)
{
    std::error_code error;
    // status follows symbolic links, so a link to a plain file passes and a link to a folder is
    // refused as a folder.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error)
        return readFailure(error.value());
    if (std::optional<Message> wrong = notAPlainFile(status.type()))
        return *wrong;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return readFailure(error.value());
    if (size > maxSize)
        return tooLarge;

    // The stream gives no reason for a failure, so errno is cleared first; otherwise a value left
    // by an earlier call could be reported as the cause.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return readFailure(errno);
    // One byte more than the file may hold tells a file that grew meanwhile.
    std::string text(maxSize + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets eofbit and failbit, so only badbit counts as a failure;
    // gcount then tells how many bytes arrived.
    if (file.bad())
        return readFailure(errno);
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

std::string_view trimmed(std::string_view text)
{
    // isspace is undefined for negative values, which bytes from 0x80 up can have as plain char,
    // hence the cast.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

int lineAt(std::string_view text, std::size_t offset)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

std::size_t firstInvalidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<Utf8Character> character = utf8CharacterAt(text, i);
        // This is the offset of the character's first byte, even where a later byte of it is the
        // wrong one.
        if (!character)
            return i;
        i += character->length;
    }
    return std::string_view::npos;
}

std::string_view withoutByteOrderMark(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    return text;
}

std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further '\n', find gives npos and min turns it into the end of the text.
        // "a\n\nb\n" gives "a", "" and "b": an empty line is kept, but a final '\n' adds none.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string oneLine(std::string_view text)
{
    std::string line(text);
    // Each byte is replaced on its own, so "a\r\nb" becomes "a  b" with two blanks.
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    return std::string(trimmed(line));
}

} // namespace TextFile
