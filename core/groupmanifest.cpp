#include "core/groupmanifest.h"

#include "core/textfile.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace {

using TextFile::trimmed;

constexpr const char *kContext = "GroupManifest";

Message manifestMessage(const char *source, std::vector<std::string> values = {})
{
    return {.context = kContext, .source = source, .values = std::move(values), .inner = {}};
}

std::string header()
{
    return std::string(GroupManifestFile::kFormat) + ' ' + std::to_string(GroupManifestFile::kVersion);
}

// Shared by the two size checks, the one while reading a file and the one on text given directly.
Message tooLarge()
{
    return manifestMessage(LSC_TR_NOOP("GroupManifest", "файл больше %1 КиБ: это не опись группы"),
                           {std::to_string(GroupManifestFile::kMaxSize / 1024)});
}

// The keys given once; "variant", "student" and "group" are followed by
// the number of a variant, and "file" is given once a file.
enum Key { ProgramKey, DrawKey, SeedKey, OptionsKey, KeyCount };
// In the order of Key: take() turns the position found here into a Key, so the two must change
// together.
constexpr std::array<std::string_view, KeyCount> kKeys = {"program", "draw", "seed", "options"};
enum class VariantKey { File, Student, Group };
constexpr std::array<std::pair<std::string_view, VariantKey>, 3> kVariantKeys = {
    {{"variant", VariantKey::File}, {"student", VariantKey::Student}, {"group", VariantKey::Group}}};

constexpr int kMostDrawVersion = 999;

// A whole number in digits alone, in [least, most].
std::optional<std::uint64_t> wholeNumber(std::string_view text, std::uint64_t least, std::uint64_t most)
{
    // Ten digits are enough for the largest seed, 4294967295, and few enough for stoull never to
    // overflow. Signs, blanks and an eleventh digit, even a leading zero, are refused.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const std::uint64_t value = std::stoull(std::string(text));
    return value >= least && value <= most ? std::optional(value) : std::nullopt;
}

// A file the folder itself holds: no path, nothing hidden, not the
// manifest. A manifest names the files a later run removes, so nothing
// outside the folder may be named.
bool plainName(std::string_view name)
{
    // Refusing a leading dot also rules out "." and "..", which contain no slash.
    return !name.empty() && name.find('/') == std::string_view::npos && !name.starts_with('.')
           && name != GroupManifest::kFileName;
}

class Reader {
public:
    // The name is kept by reference, so the string must live as long as the Reader.
    explicit Reader(const std::string &file)
        : file_(file)
    {
    }

    std::variant<GroupManifest, TaskFileRefusal> parse(std::string_view text)
    {
        if (text.size() > GroupManifestFile::kMaxSize)
            return refuse(0, tooLarge());
        // The byte order mark goes first, as it would otherwise stand before the header and make
        // it unrecognisable.
        text = TextFile::withoutByteOrderMark(text);
        // A zero byte is valid UTF-8, so the next check would let it through.
        if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
            return refuse(TextFile::lineAt(text, zero),
                          manifestMessage(LSC_TR_NOOP("GroupManifest",
                                                      "нулевой байт: это двоичный файл, а не опись группы")));
        // Checked before any line is looked at, because later messages quote parts of the text.
        if (const std::size_t bad = TextFile::firstInvalidUtf8(text); bad != std::string_view::npos)
            return refuse(TextFile::lineAt(text, bad),
                          manifestMessage(LSC_TR_NOOP("GroupManifest", "текст не в кодировке UTF-8")));
        const std::vector<std::string_view> lines = TextFile::lines(text);
        if (lines.empty())
            return refuse(0, manifestMessage(LSC_TR_NOOP("GroupManifest",
                                                         "файл пуст, а первая строка описи группы — «%1»"),
                                             {header()}));
        if (std::optional<Message> wrong = checkHeader(trimmed(lines.front())))
            return refuse(1, *wrong);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const int number = static_cast<int>(i) + 1;
            const std::string_view line = trimmed(lines[i]);
            if (line.empty() || line.starts_with('#'))
                continue;
            if (std::optional<Message> wrong = take(number, line))
                return refuse(number, *wrong);
        }
        return manifest();
    }

private:
    static std::optional<Message> checkHeader(std::string_view line)
    {
        const std::string_view format = GroupManifestFile::kFormat;
        // substr throws when its start is past the end, so a line shorter than the format name is
        // cut at its own length and yields an empty version.
        const std::string_view version = trimmed(line.substr(std::min(line.size(), format.size())));
        // Without a blank after the name, a longer word that merely begins with it would pass as
        // the format.
        const bool separated = line.size() > format.size() && (line[format.size()] == ' ' || line[format.size()] == '\t');
        if (!line.starts_with(format) || !separated)
            return manifestMessage(LSC_TR_NOOP("GroupManifest",
                                               "это не опись группы: первая строка должна быть «%1»"),
                                   {header()});
        // Compared as text, so a version written with an added leading zero is unknown.
        if (version != std::to_string(GroupManifestFile::kVersion))
            return manifestMessage(LSC_TR_NOOP("GroupManifest",
                                               "версия формата «%1» неизвестна: программа читает описи групп "
                                               "версии %2"),
                                   {visiblePart(version), std::to_string(GroupManifestFile::kVersion)});
        return std::nullopt;
    }

    std::optional<Message> take(int number, std::string_view line)
    {
        // The first colon separates, so a value may contain more of them.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return manifestMessage(LSC_TR_NOOP("GroupManifest", "ожидается строка вида «ключ: значение», а не «%1»"),
                                   {visiblePart(line)});
        const std::string_view key = trimmed(line.substr(0, colon));
        const std::string_view value = trimmed(line.substr(colon + 1));
        // Handled ahead of the other keys because it may be repeated; takeFile looks for repeats
        // of the name instead.
        if (key == "file")
            return takeFile(number, value);
        // "student 07" splits into the word "student" and the number "07". A key without a blank
        // is all word, and "student" alone is then refused for its missing number.
        const std::size_t blank = key.find_first_of(" \t");
        const std::string_view word = key.substr(0, blank);
        const auto variantKey = std::find_if(kVariantKeys.begin(), kVariantKeys.end(),
                                             [word](const auto &known) { return known.first == word; });
        if (variantKey != kVariantKeys.end())
            return takeOfVariant(number, word, trimmed(key.substr(word.size())), variantKey->second, value);
        const auto known = std::find(kKeys.begin(), kKeys.end(), key);
        if (known == kKeys.end())
            return manifestMessage(LSC_TR_NOOP("GroupManifest",
                                               "неизвестный ключ «%1»: ожидаются program, draw, seed, options, "
                                               "variant, student, group и file"),
                                   {visiblePart(key)});
        const auto index = static_cast<std::size_t>(known - kKeys.begin());
        if (lines_[index] != 0)
            return givenTwice(key, lines_[index]);
        lines_[index] = number;
        switch (static_cast<Key>(index)) {
        case ProgramKey:
            // Any text is accepted here and for options, even an empty one; what is required is
            // that the line exists.
            manifest_.programVersion = value;
            return std::nullopt;
        case DrawKey:
            if (const auto draw = wholeNumber(value, 1, kMostDrawVersion)) {
                manifest_.drawVersion = static_cast<int>(*draw);
                return std::nullopt;
            }
            return manifestMessage(LSC_TR_NOOP("GroupManifest", "draw: ожидается целое число от 1 до %1, а не «%2»"),
                                   {std::to_string(kMostDrawVersion), visiblePart(value)});
        case SeedKey:
            // The upper bound is the largest 32-bit value, so the cast below loses nothing.
            if (const auto seed = wholeNumber(value, 0, std::numeric_limits<std::uint32_t>::max())) {
                manifest_.seed = static_cast<std::uint32_t>(*seed);
                return std::nullopt;
            }
            return manifestMessage(LSC_TR_NOOP("GroupManifest", "seed: ожидается целое число от 0 до %1, а не «%2»"),
                                   {std::to_string(std::numeric_limits<std::uint32_t>::max()), visiblePart(value)});
        case OptionsKey:
            manifest_.options = value;
            return std::nullopt;
        case KeyCount:
            break;
        }
        return std::nullopt;
    }

    std::optional<Message> takeFile(int number, std::string_view name)
    {
        if (!plainName(name))
            return badFileName("file", name);
        // emplace leaves an existing entry as it is, so a repeated name still finds the line that
        // gave it first.
        const auto [named, fresh] = fileLines_.emplace(std::string(name), number);
        if (!fresh)
            return manifestMessage(LSC_TR_NOOP("GroupManifest", "файл «%1» уже назван в строке %2"),
                                   {visiblePart(name), std::to_string(named->second)});
        manifest_.files.emplace_back(name);
        return std::nullopt;
    }

    // "variant NN", "student NN" or "group NN": the word, then the number.
    std::optional<Message> takeOfVariant(int number, std::string_view word, std::string_view variant, VariantKey which,
                                         std::string_view value)
    {
        // The number stays text: "7" and "07" are two different variants.
        if (variant.empty() || variant.find_first_not_of("0123456789") != std::string_view::npos)
            return manifestMessage(LSC_TR_NOOP("GroupManifest", "%1: ожидается номер варианта цифрами, а не «%2»"),
                                   {std::string(word), visiblePart(variant)});
        // The entry is made by whichever of the variant's keys comes first, so a student line may
        // precede its variant line. manifest() later refuses entries that never got one.
        VariantLines &lines = variantLines_[std::string(variant)];
        int &line = which == VariantKey::File ? lines.file : which == VariantKey::Student ? lines.student : lines.group;
        const std::string key = std::string(word) + ' ' + std::string(variant);
        if (line != 0)
            return givenTwice(key, line);
        line = number;
        switch (which) {
        case VariantKey::File:
            if (!plainName(value))
                return badFileName(key, value);
            // One file cannot serve two variants; the refusal names the variant that had it first.
            if (const auto [other, fresh] = variantFiles_.emplace(std::string(value), std::string(variant)); !fresh)
                return manifestMessage(LSC_TR_NOOP("GroupManifest", "%1: файл «%2» уже отдан варианту %3"),
                                       {visiblePart(key), visiblePart(value), visiblePart(other->second)});
            // The order of the variant lines is kept apart because the map sorts by number as
            // text. The variant's number is also set here, so it is filled in once its file is
            // known.
            order_.emplace_back(variant);
            lines.variant.number = variant;
            lines.variant.file = value;
            break;
        case VariantKey::Student:
            lines.variant.student = value;
            break;
        case VariantKey::Group:
            lines.variant.group = value;
            break;
        }
        return std::nullopt;
    }

    static Message givenTwice(std::string_view key, int line)
    {
        return manifestMessage(LSC_TR_NOOP("GroupManifest", "ключ «%1» уже задан в строке %2"),
                               {visiblePart(key), std::to_string(line)});
    }

    static Message badFileName(std::string_view key, std::string_view name)
    {
        return manifestMessage(LSC_TR_NOOP("GroupManifest",
                                           "%1: ожидается имя файла в папке группы, без пути, а не «%2»"),
                               {visiblePart(key), visiblePart(name)});
    }

    // These checks wait for the end because the keys may come in any order: a file line, for
    // example, may follow the variant line that needs it.
    std::variant<GroupManifest, TaskFileRefusal> manifest()
    {
        for (std::size_t i = 0; i < KeyCount; ++i) {
            if (lines_[i] == 0)
                return refuse(0, manifestMessage(LSC_TR_NOOP("GroupManifest", "нет строки «%1: …»"),
                                                 {std::string(kKeys[i])}));
        }
        if (order_.empty())
            return refuse(0, manifestMessage(LSC_TR_NOOP("GroupManifest", "нет ни одной строки «variant NN: …»")));
        for (const auto &[number, lines] : variantLines_) {
            if (lines.file == 0)
                return refuse(std::max(lines.student, lines.group),
                              manifestMessage(LSC_TR_NOOP("GroupManifest", "нет строки «variant %1: …» с файлом варианта"),
                                              {visiblePart(number)}));
            // A variant's file must also appear in a file line, so the files list covers all the
            // variants.
            if (!fileLines_.contains(lines.variant.file))
                return refuse(lines.file,
                              manifestMessage(LSC_TR_NOOP("GroupManifest",
                                                          "файл варианта «%1» не назван в строках «file: …»"),
                                              {visiblePart(lines.variant.file)}));
        }
        // at() cannot throw here: a number enters order_ after its map entry was made, and entries
        // are not removed.
        for (const std::string &number : order_)
            manifest_.variants.push_back(variantLines_.at(number).variant);
        return manifest_;
    }

    TaskFileRefusal refuse(int line, Message why) const
    {
        return {.file = file_, .line = line, .reason = std::move(why)};
    }

    // The lines of a variant's keys, 0 for none yet.
    struct VariantLines {
        int file = 0;
        int student = 0;
        int group = 0;
        GroupManifest::Variant variant;
    };

    const std::string &file_;
    // Indexed by Key: the line that gave each key, 0 for none.
    std::array<int, KeyCount> lines_{};
    // From a name in a file line to the number of that line.
    std::map<std::string, int> fileLines_;
    std::map<std::string, VariantLines> variantLines_;
    std::map<std::string, std::string> variantFiles_; // the number of each file's variant
    // Variant numbers in the order of their variant lines, which becomes the order of the result.
    std::vector<std::string> order_;
    GroupManifest manifest_;
};

} // namespace

namespace GroupManifestFile {

std::variant<GroupManifest, TaskFileRefusal> read(const std::string &path)
{
    std::variant<std::string, Message> text = TextFile::read(path, kMaxSize, tooLarge());
    if (auto *failure = std::get_if<Message>(&text))
        return TaskFileRefusal{.file = path, .line = 0, .reason = std::move(*failure)};
    // The parsed lines are views into the text held by this variable, which lives until parse
    // returns.
    return Reader(path).parse(std::get<std::string>(text));
}

std::variant<GroupManifest, TaskFileRefusal> parse(std::string_view text, const std::string &file)
{
    return Reader(file).parse(text);
}

// Writes the lines in the form parse reads. The free texts go through oneLine, as a line break in
// one would begin a new entry; variant numbers and file names are written as they are, so the
// caller must supply ones the reader accepts.
std::string write(const GroupManifest &manifest)
{
    using TextFile::oneLine;
    std::string text = header() + '\n';
    text += "program: " + oneLine(manifest.programVersion) + '\n';
    text += "draw: " + std::to_string(manifest.drawVersion) + '\n';
    text += "seed: " + std::to_string(manifest.seed) + '\n';
    text += "options: " + oneLine(manifest.options) + '\n';
    for (const GroupManifest::Variant &variant : manifest.variants) {
        text += "variant " + variant.number + ": " + variant.file + '\n';
        // An empty student or group gets no line, and reading leaves the field empty again when
        // the line is absent.
        if (const std::string student = oneLine(variant.student); !student.empty())
            text += "student " + variant.number + ": " + student + '\n';
        if (const std::string group = oneLine(variant.group); !group.empty())
            text += "group " + variant.number + ": " + group + '\n';
    }
    for (const std::string &file : manifest.files)
        text += "file: " + file + '\n';
    return text;
}

} // namespace GroupManifestFile
