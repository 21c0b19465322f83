// Task files: what the writer writes reads back as it was, and what is
// refused names the line and what is wrong.

#include "core/circuitregistry.h"
#include "core/taskfile.h"

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <variant>

namespace {

// Checks the task file format in both directions: tasks are written to text and parsed back, and
// malformed texts must give the expected line and reason. Parsing answers with either a task or a
// refusal, so the tests look at which one is held before taking it out. Texts in memory cover the
// format itself, first with random tasks and then with tables of exact cases. A fixture with a
// temporary folder covers what only the file system can cause, such as folders, devices, pipes and
// closed files.
Task parsed(std::string_view text)
{
    const auto read = TaskFile::parse(text, "t.lsc");
    if (const auto *refusal = std::get_if<TaskFileRefusal>(&read))
        ADD_FAILURE() << refusal->message().russian();
    // ADD_FAILURE marks the test as failed but does not end it, so a refused text still needs a
    // task to return; the caller's checks then run on a default one.
    return std::holds_alternative<Task>(read) ? std::get<Task>(read) : Task{};
}

// A random task as a teacher could set it: g(x) that its circuit runs on,
// a(x) with a coefficient 1, any initial contents, and a title that may
// hold what a line of the file treats specially.
Task randomTask(std::mt19937 &random)
{
    // Gives 0 to n - 1, so n must be at least 1. The engine is held by reference, and each draw
    // moves the caller's sequence on.
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    Task task;
    // Three tasks in four name a circuit; the rest leave it empty, so files without a circuit line
    // are covered too. The index goes up to 2, so the registry must hold at least three circuits.
    if (below(4) != 0)
        task.circuit = CircuitRegistry::all()[static_cast<std::size_t>(below(3))].id;
    SharedState &s = task.entries;
    // k starts at 1 because a g(x) of degree 0 is refused as having no cells, while n may be 0,
    // which leaves a(x) = 1.
    s.k = 1 + below(10);
    s.n = below(11);
    // Drawn again until some coefficient is 1, since the parser refuses a polynomial without one.
    // With k = 1 and no leading 1 required, both bits come out 0 in a quarter of the draws.
    do {
        for (int e = 0; e <= s.k; ++e)
            s.g[e] = below(2);
        // A circuit that needs the leading 1 would have its task refused without it. Setting it
        // inside the loop also ends the loop at once.
        if (task.circuit && CircuitRegistry::of(*task.circuit).needsLeadingOne)
            s.g[s.k] = 1;
    } while (std::ranges::none_of(s.g, [](int c) { return c != 0; }));
    do {
        for (int e = 0; e <= s.n; ++e)
            s.a[e] = below(2);
    } while (std::ranges::none_of(s.a, [](int c) { return c != 0; }));
    // The draw may also give all zeros. That still reads back equal, because a file without an
    // init line gives zeros as well.
    if (below(2) != 0) {
        for (int i = 0; i < s.k; ++i)
            s.initialCells[i] = below(2);
    }
    const char *words[] = {"Вариант", "7", "#1", "g:", "ИКБО-01-25", "x^3 + 1", "ёж", "a: b", "\xF0\x9F\x93\x90"};
    // Joins zero to four words with single blanks and leaves none at the ends: the writer trims a
    // title, so one with outer blanks would not read back equal.
    for (int i = below(5); i > 0; --i)
        task.title += (task.title.empty() ? "" : " ") + std::string(words[below(static_cast<int>(std::size(words)))]);
    return task;
}

TEST(TaskFile, RandomTasksReadBackAsWritten)
{
    // The fixed seed draws the same tasks on each run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 random(26);
    for (int i = 0; i < 3000; ++i) {
        const Task task = randomTask(random);
        const std::string text = TaskFile::write(task);
        const auto read = TaskFile::parse(text, "t.lsc");
        // What is streamed is evaluated only when the check fails, so the refusal is not taken out
        // of a result that holds a task, which would throw.
        ASSERT_TRUE(std::holds_alternative<Task>(read))
            << text << std::get<TaskFileRefusal>(read).message().russian();
        EXPECT_EQ(std::get<Task>(read), task) << text;
    }
}

TEST(TaskFile, WritesOneLineAKeyInAFixedOrder)
{
    Task task;
    task.circuit = Circuit::Multiplication1;
    task.entries.k = 3;
    // The index is the exponent: {1, 1, 0, 1} is 1 + x + x^3, the reverse of the order in which
    // the file shows it.
    task.entries.g = {1, 1, 0, 1};
    task.entries.n = 4;
    task.entries.a = {0, 1, 0, 0, 1};
    task.entries.initialCells = {1, 0, 1};
    EXPECT_EQ(TaskFile::write(task), "lsc-task 1\n"
                                     "circuit: mul1\n"
                                     "g: x^3 + x + 1\n"
                                     "a: x^4 + x\n"
                                     "init: 101\n");

    // No circuit, no contents; a leading coefficient 0 keeps its degree as
    // bits; the title on one line.
    task.circuit.reset();
    task.entries.initialCells = {};
    // With k = 3 these coefficients make x + 1, and written so they would read back with k = 1.
    // The four bits 0011, highest exponent first, keep k at 3.
    task.entries.g = {1, 1, 0, 0};
    // The line break inside becomes one blank and the outer ones go; left in, the break would
    // start a new line of the file that has no key.
    task.title = " Вариант 7\nгруппа 2\r\n";
    EXPECT_EQ(TaskFile::write(task), "lsc-task 1\n"
                                     "title: Вариант 7 группа 2\n"
                                     "g: 0011\n"
                                     "a: x^4 + x\n");
}

TEST(TaskFile, ReadsWhatEditorsMakeOfIt)
{
    // A byte-order mark, Windows line ends, comments, blank lines, blanks
    // around keys and values, any order, and no line end at the end.
    const Task task = parsed("\xEF\xBB\xBFlsc-task 1\r\n"
                             "# Вариант 3\r\n"
                             "\r\n"
                             "  init :  ones \r\n"
                             "title: Деление # без остатка? : да\r\n"
                             "\ta: 1011\r\n"
                             "g:x3+x+1\r\n"
                             "circuit: div");
    EXPECT_EQ(task.circuit, Circuit::Division);
    // Only the first colon parts key from value, and # opens a comment only at the start of a
    // line, so both stay in the title.
    EXPECT_EQ(task.title, "Деление # без остатка? : да");
    // x3 without the caret is read as x^3.
    EXPECT_EQ(task.entries.k, 3);
    EXPECT_EQ(task.entries.g, (SharedState::Coefficients{1, 1, 0, 1}));
    // For a polynomial in bits the degree is the number of digits less one: 1011 has four, so n =
    // 3, and from the highest exponent down it is x^3 + x + 1.
    EXPECT_EQ(task.entries.n, 3);
    EXPECT_EQ(task.entries.a, (SharedState::Coefficients{1, 1, 0, 1}));
    // init stands above g in this text, so the word ones can become three cells only after g has
    // given k = 3.
    EXPECT_EQ(task.entries.initialCells, (SharedState::Coefficients{1, 1, 1}));
}

TEST(TaskFile, LeavesOutWhatIsNotGiven)
{
    const Task task = parsed("lsc-task 1\ng: 0110\na: 1\ntitle:\n");
    EXPECT_EQ(task.circuit, std::nullopt);
    EXPECT_EQ(task.title, "");
    // The leading 0 of 0110 counts towards the degree, and it is accepted here because no circuit
    // is named that would need a 1 there.
    EXPECT_EQ(task.entries.k, 3);
    EXPECT_EQ(task.entries.initialCells, SharedState::Coefficients{});
}

// One refused text with the line and reason expected. Lines count from 1, and 0 means that the
// refusal is about the file as a whole. The text is a std::string because some cases hold a zero
// byte, at which a C string would end.
struct BadCase {
    const char *name;
    std::string text;
    int line;
    std::string reason;
};

class BadFile : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadFile, IsRefusedAtItsLine)
{
    const BadCase &c = GetParam();
    const auto read = TaskFile::parse(c.text, "t.lsc");
    ASSERT_TRUE(std::holds_alternative<TaskFileRefusal>(read));
    const TaskFileRefusal &refusal = std::get<TaskFileRefusal>(read);
    EXPECT_EQ(refusal.file, "t.lsc");
    EXPECT_EQ(refusal.line, c.line);
    EXPECT_EQ(refusal.reason.russian(), c.reason);
}

const std::string kHead = "lsc-task 1\n";

INSTANTIATE_TEST_SUITE_P(
    Files, BadFile,
    ::testing::Values(
        BadCase{"Empty", "", 0, "файл пуст, а первая строка задания — «lsc-task 1»"},
        BadCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", 0, "файл пуст, а первая строка задания — «lsc-task 1»"},
        BadCase{"Oversized", kHead + "g: 11\na: 1\n" + std::string(TaskFile::kMaxSize, '#'), 0,
                "файл больше 64 КиБ: это не задание"},
        BadCase{"NoHeader", "g: 11\na: 1\n", 1,
                "это не файл задания: первая строка должна быть «lsc-task 1»"},
        BadCase{"HeaderAfterAComment", "# задание\n" + kHead + "g: 11\na: 1\n", 1,
                "это не файл задания: первая строка должна быть «lsc-task 1»"},
        BadCase{"OtherFormat", "lsc-tasks 1\ng: 11\na: 1\n", 1,
                "это не файл задания: первая строка должна быть «lsc-task 1»"},
        BadCase{"NoVersion", "lsc-task\ng: 11\na: 1\n", 1,
                "не указана версия формата: первая строка должна быть «lsc-task 1»"},
        BadCase{"UnknownVersion", "lsc-task 2\ng: 11\na: 1\n", 1,
                "версия формата «2» неизвестна: программа читает задания версии 1"},
        BadCase{"ZeroByte", kHead + "g: 11\na: 1" + std::string(1, '\0') + "\n", 3,
                "нулевой байт: это двоичный файл, а не задание"},
        BadCase{"Png", "\x89PNG\r\n\x1A\n" + std::string(1, '\0'), 3, "нулевой байт: это двоичный файл, а не задание"},
        BadCase{"Windows1251", kHead + "g: 11\na: 1\ntitle: \xC2\xE0\xF0\xE8\xE0\xED\xF2\n", 4,
                "текст не в кодировке UTF-8"},
        BadCase{"StrayContinuationByte", "\x80" + kHead, 1, "текст не в кодировке UTF-8"},
        BadCase{"CutShort", kHead + "title: \xD0", 2, "текст не в кодировке UTF-8"},
        BadCase{"Overlong", kHead + "\n\ntitle: \xC0\xAF\n", 4, "текст не в кодировке UTF-8"},
        BadCase{"Surrogate", kHead + "title: \xED\xA0\x80\n", 2, "текст не в кодировке UTF-8"},
        BadCase{"AboveUnicode", kHead + "title: \xF4\x90\x80\x80\n", 2, "текст не в кодировке UTF-8"},
        BadCase{"NoColon", kHead + "g 11\na: 1\n", 2, "ожидается строка вида «ключ: значение», а не «g 11»"},
        BadCase{"UnknownKey", kHead + "g: 11\na: 1\ncolour: red\n", 4,
                "неизвестный ключ «colour»: ожидаются circuit, g, a, init и title"},
        BadCase{"CapitalKey", kHead + "G: 11\na: 1\n", 2,
                "неизвестный ключ «G»: ожидаются circuit, g, a, init и title"},
        BadCase{"RepeatedKey", kHead + "g: 11\na: 1\n\ng: 111\n", 5, "ключ «g» уже задан в строке 2"},
        BadCase{"RepeatedTitle", kHead + "title: 1\ng: 11\na: 1\ntitle: 2\n", 5, "ключ «title» уже задан в строке 2"},
        BadCase{"LineNumbersWithWindowsLineEnds", "lsc-task 1\r\n# c\r\n\r\ng: 11\r\nfoo\r\n", 5,
                "ожидается строка вида «ключ: значение», а не «foo»"},
        BadCase{"NoG", kHead + "a: 1\n", 0, "нет строки «g: …»: не задан многочлен g(x)"},
        BadCase{"NoA", kHead + "g: 11\n# a: 1\n", 0, "нет строки «a: …»: не задан многочлен a(x)"},
        BadCase{"EmptyG", kHead + "g:\na: 1\n", 2, "g: многочлен не задан"},
        BadCase{"NotAPolynomial", kHead + "g: 11\na: x^2 + y\n", 3, "a: «y» — не член многочлена вида 1, x или x^3"},
        BadCase{"DegreeAbove10", kHead + "g: x^11 + 1\na: 1\n", 2, "g: степень 11 больше 10"},
        BadCase{"NoCoefficientOne", kHead + "g: 11\na: 000\n", 3, "a: ни один коэффициент не равен 1"},
        BadCase{"UnknownCircuit", kHead + "circuit: mul3\ng: 11\na: 1\n", 2,
                "circuit: ожидается mul1, mul2 или div, а не «mul3»"},
        BadCase{"DivisionLeadingZero", kHead + "circuit: div\na: 1\ng: 0110\n", 4,
                "g: Последний коэффициент многочлена g(x), должен быть установлен в 1"},
        BadCase{"NoCellsWithACircuit", kHead + "g: 1\na: 1\ncircuit: mul2\n", 2,
                "g: Степень многочлена g(x) должна быть не меньше 1"},
        BadCase{"NoCellsWithoutACircuit", kHead + "a: 1\ng: x^0\n", 3,
                "g: Степень многочлена g(x) должна быть не меньше 1"},
        BadCase{"InitTooShort", kHead + "init: 10\ng: 1011\na: 1\n", 2,
                "init: ожидается 3 бита, по одному на ячейку, или ones, а не «10»"},
        BadCase{"InitNotBits", kHead + "g: 1011\na: 1\ninit: 1 0 1\n", 4,
                "init: содержимое ячеек задаётся только битами 0 и 1 или словом ones, а не «1 0 1»"},
        // What is quoted of a line is one short line.
        BadCase{"LongLine", kHead + std::string(60000, 'z') + "\ng: 11\na: 1\n", 2,
                "ожидается строка вида «ключ: значение», а не «" + std::string(19, 'z') + "…" + std::string(20, 'z')
                    + "»"},
        BadCase{"ControlsInAKey", kHead + "g\r\x1B[2J: 11\na: 1\n", 2,
                "неизвестный ключ «g\\r\\x1B[2J»: ожидаются circuit, g, a, init и title"},
        BadCase{"LongVersion", "lsc-task " + std::string(100, '9') + "\n", 1,
                "версия формата «" + std::string(19, '9') + "…" + std::string(20, '9')
                    + "» неизвестна: программа читает задания версии 1"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TaskFile, RefusalNamesTheFileAndTheLine)
{
    const Message reason{
        .context = "TaskFile", .source = "ключ «%1» уже задан в строке %2", .values = {"g", "2"}, .inner = {}};
    EXPECT_EQ((TaskFileRefusal{.file = "/home/st/t.lsc", .line = 3, .reason = reason}).message().russian(),
              "«/home/st/t.lsc», строка 3: ключ «g» уже задан в строке 2");
    EXPECT_EQ((TaskFileRefusal{.file = "t.lsc", .line = 0, .reason = reason}).message().russian(),
              "«t.lsc»: ключ «g» уже задан в строке 2");
    // A name of more than a hundred characters shows its first 49 and its
    // last 50, and a control character in it is written out.
    const std::string longName = "/home/st/" + std::string(200, 'd') + "/t\n.lsc";
    // The control character is written out before the name is cut. The front is the 9 characters
    // of /home/st/ and 40 of d, 49 in all; the end is 42 of d and the 8 of /t\n.lsc, where \n
    // counts as two, 50 in all.
    EXPECT_EQ((TaskFileRefusal{.file = longName, .line = 0, .reason = reason}).message().russian(),
              "«/home/st/" + std::string(40, 'd') + "…" + std::string(42, 'd') + "/t\\n.lsc»: ключ «g» уже задан в строке 2");
}

// Files on disk, in a folder of the test's own.
class TaskFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "taskfile_test.XXXXXX").string();
        // mkdtemp writes the folder's real name over the six X in place, so it needs the string's
        // own buffer and not a constant.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string file(const char *name, const std::string &text) const
    {
        const std::string path = (folder_ / name).string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is handed to a reader. Binary mode keeps the bytes as given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string reason(const std::string &path) const
    {
        const auto read = TaskFile::read(path);
        if (!std::holds_alternative<TaskFileRefusal>(read))
            return "read";
        const TaskFileRefusal &refusal = std::get<TaskFileRefusal>(read);
        EXPECT_EQ(refusal.file, path);
        const std::string why = refusal.reason.russian();
        return refusal.line == 0 ? why : std::to_string(refusal.line) + ": " + why;
    }

    std::filesystem::path folder_;
};

TEST_F(TaskFileOnDisk, ReadsAWrittenTask)
{
    Task task;
    task.circuit = Circuit::Multiplication2;
    task.entries.k = 2;
    task.entries.g = {1, 0, 1};
    task.entries.n = 1;
    task.entries.a = {1, 1};
    task.title = "Вариант 1";
    const auto read = TaskFile::read(file("t.lsc", TaskFile::write(task)));
    ASSERT_TRUE(std::holds_alternative<Task>(read));
    EXPECT_EQ(std::get<Task>(read), task);
}

TEST_F(TaskFileOnDisk, RefusesWhatIsNoTaskFile)
{
    EXPECT_EQ(reason((folder_ / "gone.lsc").string()), "такого файла нет");
    EXPECT_EQ(reason((folder_ / "gone" / "t.lsc").string()), "такого файла нет");
    // Here a plain file stands where the path needs a folder, which is told apart from a folder
    // that does not exist, as in the case above.
    EXPECT_EQ(reason(file("plain", "") + "/t.lsc"), "такой папки нет");
    EXPECT_EQ(reason(folder_.string()), "это папка, а не файл");
    EXPECT_EQ(reason("/dev/null"), "это устройство, а не файл");
    // The head and two keys take 22 bytes, so the text is 22 over the limit. Size alone is at
    // fault, as the rest is blank lines.
    EXPECT_EQ(reason(file("large.lsc", kHead + "g: 11\na: 1\n" + std::string(TaskFile::kMaxSize, '\n'))),
              "файл больше 64 КиБ: это не задание");
    // The length 16 is given because a string built from the literal alone would end at its first
    // zero byte, the very thing tested.
    EXPECT_EQ(reason(file("binary.lsc", std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16))),
              "3: нулевой байт: это двоичный файл, а не задание");
    EXPECT_EQ(reason(file("v2.lsc", "lsc-task 2\n")), "1: версия формата «2» неизвестна: программа читает задания версии 1");

    // A pipe would keep a reader waiting for a writer; it is refused
    // unopened.
    const std::string pipe = (folder_ / "pipe.lsc").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(reason(pipe), "это канал, а не файл");
}

// Root reads every file, so root reads as nobody, for whom the file is
// closed as it is for its owner.
TEST_F(TaskFileOnDisk, RefusesAFileItMayNotRead)
{
    const std::string path = file("closed.lsc", kHead + "g: 11\na: 1\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    if (geteuid() == 0) {
        constexpr uid_t kNobody = 65534;
        // mkdtemp opens the folder to its owner only. Without the right to pass through it, the
        // other user would be stopped at the folder and the file's own permissions would not be
        // tested.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all | std::filesystem::perms::group_exec
                                                  | std::filesystem::perms::others_exec);
        // Changes the user for file access only. The effective user stays root, so the geteuid
        // check further down still holds and the change can be undone.
        setfsuid(kNobody);
        // setfsuid answers with the user before, so a second call tells
        // whether the first took.
        if (static_cast<uid_t>(setfsuid(kNobody)) != kNobody)
            GTEST_SKIP() << "root cannot read as another user here";
    }
    const std::string refused = reason(path);
    // Root has to be back before TearDown, which removes a folder that root owns.
    if (geteuid() == 0)
        setfsuid(0);
    EXPECT_EQ(refused, "нет прав на чтение");
}

} // namespace
