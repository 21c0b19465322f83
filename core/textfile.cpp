#include "core/textfile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

Message fileMessage(const char *source, std::vector<std::string> values = {})
{
    return {.context = "TextFile", .source = source, .values = std::move(values), .inner = {}};
}

// Why a file could not be read.
Message readFailure(int errorNumber)
{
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

// What is said of a file that is not a plain file, or nothing for one.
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

int lineAt(std::string_view text, std::size_t offset)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// Where the text stops being UTF-8: a stray continuation byte, a sequence
// cut short, an overlong form, a surrogate or a code point above U+10FFFF.
std::size_t firstInvalidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned least = 0; // the smallest code point of that length
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            least = 0x10000;
        } else {
            return i;
        }
        if (i + length > text.size())
            return i;
        unsigned code = lead & (0x7F >> length);
        for (std::size_t j = 1; j < length; ++j) {
            const auto next = static_cast<unsigned char>(text[i + j]);
            if ((next & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += length;
    }
    return std::string_view::npos;
}

} // namespace

namespace TextFile {

std::variant<std::string, Message> read(const std::string &path, std::size_t maxSize, const Message &tooLarge)
{
    std::error_code error;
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

    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return readFailure(errno);
    // One byte more than the file may hold tells a file that grew meanwhile.
    std::string text(maxSize + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad())
        return readFailure(errno);
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > maxSize)
        return tooLarge;
    return text;
}

std::optional<Fault> check(std::string_view &text, const Message &binary)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
        return Fault{.line = lineAt(text, zero), .reason = binary};
    if (const std::size_t bad = firstInvalidUtf8(text); bad != std::string_view::npos)
        return Fault{.line = lineAt(text, bad),
                     .reason = fileMessage(LSC_TR_NOOP("TextFile", "текст не в кодировке UTF-8"))};
    return std::nullopt;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::size_t letters(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace TextFile
