// A group's manifest: what is written reads back as it was, the text is
// the one documented, and what is refused names the line and the fault.

#include "core/groupmanifest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <variant>

namespace {

// Parses text that a test expects to be accepted. A refusal is recorded as a failure with its
// Russian message, and an empty manifest is returned. ADD_FAILURE is used because the ASSERT
// macros return without a value and so do not compile in a function that returns a manifest.
GroupManifest parsed(std::string_view text)
{
    const auto read = GroupManifestFile::parse(text, "lsc-group.txt");
    if (const auto *refusal = std::get_if<TaskFileRefusal>(&read))
        ADD_FAILURE() << refusal->message().russian();
    return std::holds_alternative<GroupManifest>(read) ? std::get<GroupManifest>(read) : GroupManifest{};
}

// The manifest that the writing, one-line and disk tests share. The second student has no group,
// to cover a field left empty, and the options hold a quoted name with a space. Both variant files
// stand in files too, since the parser refuses a variant whose file is not listed there.
GroupManifest twoStudents()
{
    return {.programVersion = "1.0",
            .drawVersion = 2,
            .seed = 3,
            .options = "--variants 2 --roster 'ИКБО 01.csv' --k 3-5",
            .variants = {{.number = "01", .file = "variant-01.lsc", .student = "Иванов Пётр", .group = "ИКБО-01-25"},
                         {.number = "02", .file = "variant-02.lsc", .student = "Петрова Анна", .group = ""}},
            .files = {"variant-01.lsc", "variant-02.lsc", "answers.pdf", "worksheets.pdf"}};
}

TEST(GroupManifest, WritesTheDocumentedText)
{
    // The empty group of variant 02 gives no "group 02" line at all. A variant's lines stay
    // together, and the file lines follow in the order of the files vector.
    EXPECT_EQ(GroupManifestFile::write(twoStudents()), "lsc-group 1\n"
                                                       "program: 1.0\n"
                                                       "draw: 2\n"
                                                       "seed: 3\n"
                                                       "options: --variants 2 --roster 'ИКБО 01.csv' --k 3-5\n"
                                                       "variant 01: variant-01.lsc\n"
                                                       "student 01: Иванов Пётр\n"
                                                       "group 01: ИКБО-01-25\n"
                                                       "variant 02: variant-02.lsc\n"
                                                       "student 02: Петрова Анна\n"
                                                       "file: variant-01.lsc\n"
                                                       "file: variant-02.lsc\n"
                                                       "file: answers.pdf\n"
                                                       "file: worksheets.pdf\n");
}

// Random manifests whose free texts hold what a line treats specially.
TEST(GroupManifest, RandomManifestsReadBackAsWritten)
{
    // The fixed seed makes a failing round come up again on the next run with the same standard
    // library.
    std::mt19937 random(33);
    // Gives 0 to n - 1, so n has to be at least 1.
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // A hash that could start a comment, colons that could end a key, both kinds of quotes, and a
    // character of four bytes in UTF-8.
    const char *words[] = {"Иванов", "Пётр", "#1", "a: b", "О'Коннор", "\"Ёж\"", "ИКБО-01-25", "\xF0\x9F\x93\x90", ":"};
    // Joins 0 to 3 words by single spaces. The text may be empty, but it has no blank at either
    // end and no line break, because those do not come back as they were and the comparison below
    // is exact.
    auto text = [&] {
        std::string line;
        // The number of words is drawn once, when the loop starts; counting down keeps it from
        // being drawn again at each turn.
        for (int i = below(4); i > 0; --i)
            line += (line.empty() ? "" : " ") + std::string(words[below(static_cast<int>(std::size(words)))]);
        return line;
    };
    for (int round = 0; round < 500; ++round) {
        // Each number stays in the range the parser accepts: draw from 1 to 999, seed any 32-bit
        // value. The cast is there because the generator's result type may be wider than 32 bits.
        // Options may come out empty and must still read back.
        GroupManifest manifest{.programVersion = "1." + std::to_string(below(10)),
                               .drawVersion = 1 + below(999),
                               .seed = static_cast<std::uint32_t>(random()),
                               .options = text(),
                               .variants = {},
                               .files = {}};
        // At least one, since a manifest without variants is refused, and at most 99, which keeps
        // the numbers at two digits.
        const int count = 1 + below(99);
        for (int i = 1; i <= count; ++i) {
            // Pads to two digits: 7 becomes "07", 12 stays "12".
            const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
            manifest.variants.push_back(
                {.number = number, .file = "variant-" + number + ".lsc", .student = text(), .group = text()});
            manifest.files.push_back("variant-" + number + ".lsc");
        }
        // In about half of the rounds the list also holds a file that belongs to no variant.
        if (below(2) != 0)
            manifest.files.push_back("answers.pdf");
        const std::string written = GroupManifestFile::write(manifest);
        const auto read = GroupManifestFile::parse(written, "lsc-group.txt");
        // The streamed text is evaluated only when the assertion fails, so std::get finds a
        // refusal there and does not throw. The assertion also leaves the test before the std::get
        // of a manifest below.
        ASSERT_TRUE(std::holds_alternative<GroupManifest>(read))
            << written << std::get<TaskFileRefusal>(read).message().russian();
        EXPECT_EQ(std::get<GroupManifest>(read), manifest) << written;
    }
}

TEST(GroupManifest, WritesFreeTextsOnOneLine)
{
    // Line breaks inside a text have to become spaces. Written as they are, the options here would
    // put "--seed 3" on a line of its own, which has no colon and would be refused. Blanks and
    // line ends around the student's name are gone after the round trip.
    GroupManifest manifest = twoStudents();
    manifest.variants[0].student = " Иванов\nПётр\r\n";
    manifest.options = "--variants 2\n--seed 3";
    const GroupManifest read = parsed(GroupManifestFile::write(manifest));
    EXPECT_EQ(read.variants[0].student, "Иванов Пётр");
    EXPECT_EQ(read.options, "--variants 2 --seed 3");
}

TEST(GroupManifest, ReadsWhatEditorsMakeOfIt)
{
    // A byte-order mark, Windows line ends, comments, blanks, the keys in
    // any order, a student's line before its variant's, no final line end.
    const GroupManifest read = parsed("\xEF\xBB\xBFlsc-group 1\r\n"
                                      "# ИКБО-01\r\n"
                                      "\r\n"
                                      "file: variant-02.lsc\r\n"
                                      "  student 02 :  Петрова Анна \r\n"
                                      "variant 02: variant-02.lsc\r\n"
                                      "seed:7\r\n"
                                      "options: --variants 1\r\n"
                                      "draw: 2\r\n"
                                      "\tprogram: 1.0");
    // The only variant is number 02, so numbers need not start at 01. Its group is empty because
    // the text has no group line, and the blanks around the key and the name are dropped.
    const GroupManifest expected{
        .programVersion = "1.0",
        .drawVersion = 2,
        .seed = 7,
        .options = "--variants 1",
        .variants = {{.number = "02", .file = "variant-02.lsc", .student = "Петрова Анна", .group = ""}},
        .files = {"variant-02.lsc"}};
    EXPECT_EQ(read, expected);
}

// One text to refuse, with the refusal expected for it.
struct BadCase {
    // Becomes part of the test's name, so it holds only letters and digits and differs from case
    // to case.
    const char *name;
    std::string text;
    // Counted from 1, with blank and comment lines included; 0 where the fault belongs to the file
    // as a whole, such as a missing key or too large a size.
    int line;
    std::string reason;
};

class BadManifest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadManifest, IsRefusedAtItsLine)
{
    const BadCase &c = GetParam();
    // Nothing is read from disk here: the path is only a label, which the refusal must carry
    // unchanged, folder included.
    const auto read = GroupManifestFile::parse(c.text, "G/lsc-group.txt");
    ASSERT_TRUE(std::holds_alternative<TaskFileRefusal>(read));
    const TaskFileRefusal &refusal = std::get<TaskFileRefusal>(read);
    EXPECT_EQ(refusal.file, "G/lsc-group.txt");
    EXPECT_EQ(refusal.line, c.line);
    EXPECT_EQ(refusal.reason.russian(), c.reason);
}

// Lines 1..5; a variant's lines follow from line 6.
const std::string kHead = "lsc-group 1\nprogram: 1.0\ndraw: 2\nseed: 3\noptions: --variants 1\n";
const std::string kOne = "variant 01: variant-01.lsc\nfile: variant-01.lsc\n";

// In Oversized the filler is one long comment, so size alone is at fault. ZeroByte builds its byte
// by count, since a literal would end at the zero. SeedTooLarge is 2^32, one past the highest
// seed. In LongNumberTwice a key of 108 characters is quoted as 40: "student " and 11 digits, the
// ellipsis, then the last 20 digits.
INSTANTIATE_TEST_SUITE_P(
    Files, BadManifest,
    ::testing::Values(
        BadCase{"Empty", "", 0, "файл пуст, а первая строка описи группы — «lsc-group 1»"},
        BadCase{"Oversized", kHead + kOne + std::string(GroupManifestFile::kMaxSize, '#'), 0,
                "файл больше 256 КиБ: это не опись группы"},
        BadCase{"ATaskFile", "lsc-task 1\ng: 11\na: 1\n", 1,
                "это не опись группы: первая строка должна быть «lsc-group 1»"},
        BadCase{"OtherFormat", "lsc-groups 1\n", 1, "это не опись группы: первая строка должна быть «lsc-group 1»"},
        BadCase{"NoVersion", "lsc-group\n", 1, "это не опись группы: первая строка должна быть «lsc-group 1»"},
        BadCase{"UnknownVersion", "lsc-group 2\n" + kOne, 1,
                "версия формата «2» неизвестна: программа читает описи групп версии 1"},
        BadCase{"ZeroByte", kHead + std::string(1, '\0'), 6, "нулевой байт: это двоичный файл, а не опись группы"},
        BadCase{"Windows1251", kHead + kOne + "student 01: \xC8\xE2\xE0\xED\xEE\xE2\n", 8,
                "текст не в кодировке UTF-8"},
        BadCase{"NoColon", kHead + "variant 01 variant-01.lsc\n", 6,
                "ожидается строка вида «ключ: значение», а не «variant 01 variant-01.lsc»"},
        BadCase{"UnknownKey", kHead + "roster: r.csv\n", 6,
                "неизвестный ключ «roster»: ожидаются program, draw, seed, options, variant, student, group и file"},
        BadCase{"RepeatedSeed", kHead + "seed: 4\n", 6, "ключ «seed» уже задан в строке 4"},
        BadCase{"RepeatedStudent", kHead + kOne + "student 01: А\nstudent 01: Б\n", 9,
                "ключ «student 01» уже задан в строке 8"},
        BadCase{"RepeatedVariant", kHead + kOne + "variant 01: variant-02.lsc\n", 8,
                "ключ «variant 01» уже задан в строке 6"},
        BadCase{"SeedTooLarge", "lsc-group 1\nseed: 4294967296\n", 2,
                "seed: ожидается целое число от 0 до 4294967295, а не «4294967296»"},
        BadCase{"SeedNegative", "lsc-group 1\nseed: -1\n", 2,
                "seed: ожидается целое число от 0 до 4294967295, а не «-1»"},
        BadCase{"DrawZero", "lsc-group 1\ndraw: 0\n", 2, "draw: ожидается целое число от 1 до 999, а не «0»"},
        BadCase{"VariantWithoutNumber", kHead + "variant: variant-01.lsc\n", 6,
                "variant: ожидается номер варианта цифрами, а не «»"},
        BadCase{"VariantNumberNotDigits", kHead + "group x1: ИКБО\n", 6,
                "group: ожидается номер варианта цифрами, а не «x1»"},
        BadCase{"FileOutsideTheFolder", kHead + "file: ../answers.pdf\n", 6,
                "file: ожидается имя файла в папке группы, без пути, а не «../answers.pdf»"},
        BadCase{"FileAbsolute", kHead + "file: /home/teacher/.bashrc\n", 6,
                "file: ожидается имя файла в папке группы, без пути, а не «/home/teacher/.bashrc»"},
        BadCase{"FileHidden", kHead + "file: .lsc-group.txt\n", 6,
                "file: ожидается имя файла в папке группы, без пути, а не «.lsc-group.txt»"},
        BadCase{"FileTheManifest", kHead + "file: lsc-group.txt\n", 6,
                "file: ожидается имя файла в папке группы, без пути, а не «lsc-group.txt»"},
        BadCase{"FileEmpty", kHead + "file:\n", 6, "file: ожидается имя файла в папке группы, без пути, а не «»"},
        BadCase{"VariantFileAPath", kHead + "variant 01: sub/variant-01.lsc\n", 6,
                "variant 01: ожидается имя файла в папке группы, без пути, а не «sub/variant-01.lsc»"},
        BadCase{"FileTwice", kHead + kOne + "file: answers.pdf\nfile: variant-01.lsc\n", 9,
                "файл «variant-01.lsc» уже назван в строке 7"},
        BadCase{"OneFileTwoVariants", kHead + kOne + "variant 02: variant-01.lsc\n", 8,
                "variant 02: файл «variant-01.lsc» уже отдан варианту 01"},
        BadCase{"NoProgram", "lsc-group 1\ndraw: 2\nseed: 3\noptions:\n" + kOne, 0, "нет строки «program: …»"},
        BadCase{"NoOptions", "lsc-group 1\nprogram: 1.0\ndraw: 2\nseed: 3\n" + kOne, 0, "нет строки «options: …»"},
        BadCase{"NoVariant", kHead + "file: answers.pdf\n", 0, "нет ни одной строки «variant NN: …»"},
        BadCase{"StudentOfNoVariant", kHead + kOne + "\nstudent 02: Петрова Анна\n", 9,
                "нет строки «variant 02: …» с файлом варианта"},
        BadCase{"VariantFileNotListed", kHead + "variant 01: variant-01.lsc\nfile: answers.pdf\n", 6,
                "файл варианта «variant-01.lsc» не назван в строках «file: …»"},
        // What is quoted of a line is one short line.
        BadCase{"ControlsInAName", kHead + "file: ../\x1B[2J\r\x7F\n", 6,
                "file: ожидается имя файла в папке группы, без пути, а не «../\\x1B[2J\\r\\x7F»"},
        BadCase{"LongNumberTwice", kHead + "student " + std::string(100, '7') + ": А\nstudent " + std::string(100, '7')
                                       + ": Б\n", 7,
                "ключ «student " + std::string(11, '7') + "…" + std::string(20, '7') + "» уже задан в строке 6"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GroupManifest, ReadsAWrittenFileAndRefusesAFolder)
{
    // mkdtemp replaces the six X's in place, so the string must be writable, and it holds the
    // folder's real name only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "groupmanifest_test.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const std::string path = (folder / GroupManifest::kFileName).string();
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before it is read. Binary mode keeps the line ends as written.
    std::ofstream(path, std::ios::binary) << GroupManifestFile::write(twoStudents());
    const auto read = GroupManifestFile::read(path);
    ASSERT_TRUE(std::holds_alternative<GroupManifest>(read));
    EXPECT_EQ(std::get<GroupManifest>(read), twoStudents());

    const auto folderRead = GroupManifestFile::read(folder.string());
    ASSERT_TRUE(std::holds_alternative<TaskFileRefusal>(folderRead));
    // The whole message is compared here, the quoted path and then the reason, with no line number
    // in it.
    EXPECT_EQ(std::get<TaskFileRefusal>(folderRead).message().russian(),
              "«" + folder.string() + "»: это папка, а не файл");
    std::filesystem::remove_all(folder);
}

} // namespace
