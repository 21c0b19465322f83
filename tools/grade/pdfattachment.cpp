/*
 * Forks a child that searches the PDF bytes it inherited in memory, and brings the attachment back
 * through a pipe while the exit status tells how the search went. The parent empties the pipe
 * until end of file, the size limit or the deadline, closes it, kills a child that overran, and
 * reaps it. Only then does it turn the outcome into data or a message, so the bytes received count
 * only under the status Found.
 */
#include "pdfattachment.h"

#include <poppler-document.h>
#include <poppler-embedded-file.h>
#include <poppler-global.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the child tells by its exit status, beside the file it writes.
enum Outcome : int { Found = 0, Damaged = 10, Locked = 11, Missing = 12, TooLarge = 13, Failed = 14 };

// Serves as both soft and hard limit, so the kernel ends a child that loops, and the parent
// reports the signal.
constexpr rlim_t kProcessorSeconds = 10;
constexpr rlim_t kMemory = rlim_t{1} << 30;
// Twice the processor limit, for a child that waits without using the processor.
constexpr int kClockMilliseconds = 20000;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

Message said(const char *source, std::vector<std::string> values = {})
{
    return {.context = "PdfAttachment", .source = source, .values = std::move(values), .inner = {}};
}

bool writeAll(int fd, const char *data, std::size_t size)
{
    // A pipe may take fewer bytes than offered, so the rest is offered again; an interrupted call
    // is simply repeated.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The child: finds the file and writes it to out, and says how it went by
// its exit status. It never returns.
[[noreturn]] void extract(int out, std::string_view pdf, std::string_view name, std::size_t maxSize)
{
    // The library's complaints about a damaged file are no message of the
    // grader's.
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0)
        ::dup2(null, STDERR_FILENO);
    poppler::set_debug_error_function([](const std::string &, void *) {}, nullptr);
    const rlimit processor{kProcessorSeconds, kProcessorSeconds};
    ::setrlimit(RLIMIT_CPU, &processor);
    // The sanitizers reserve far more address space than they use.
    if (!kSanitized) {
        const rlimit memory{kMemory, kMemory};
        ::setrlimit(RLIMIT_AS, &memory);
    }
    // The length goes in as an int, so pdf must stay below 2 GiB; the report reader asks for at
    // most 64 MiB.
    const std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(pdf.data(), static_cast<int>(pdf.size())));
    // _exit leaves at once, without running exit handlers or flushing stream buffers that the
    // child copied from the parent.
    if (!document)
        ::_exit(Damaged);
    if (document->is_locked())
        ::_exit(Locked);
    // The first valid file of that name decides the outcome; a later one with the same name is not
    // looked at.
    for (poppler::embedded_file *file : document->embedded_files()) {
        if (file == nullptr || !file->is_valid() || file->name() != name)
            continue;
        // The size a document gives may be missing or false; the memory limit
        // bounds what is decoded.
        if (file->size() > 0 && static_cast<std::size_t>(file->size()) > maxSize)
            ::_exit(TooLarge);
        const poppler::byte_array data = file->data();
        if (data.size() > maxSize)
            ::_exit(TooLarge);
        ::_exit(writeAll(out, data.data(), data.size()) ? Found : Failed);
    }
    ::_exit(Missing);
}

long long nowMilliseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // 12 s and 345678901 ns give 12345. The monotonic clock keeps the deadline in place when the
    // system time is set.
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace

namespace PdfAttachment {

std::variant<std::string, Message> read(std::string_view pdf, std::string_view name, std::size_t maxSize)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return said(LSC_TR_NOOP("PdfAttachment", "не удалось прочитать PDF: системная ошибка номер %1"),
                    {std::to_string(errno)});
    const pid_t child = ::fork();
    if (child < 0) {
        // Kept first, because close may overwrite errno.
        const int error = errno;
        ::close(pipe[0]);
        ::close(pipe[1]);
        return said(LSC_TR_NOOP("PdfAttachment", "не удалось прочитать PDF: системная ошибка номер %1"),
                    {std::to_string(error)});
    }
    if (child == 0) {
        ::close(pipe[0]);
        extract(pipe[1], pdf, name, maxSize);
    }
    ::close(pipe[1]);

    std::string data;
    bool late = false;
    bool tooLarge = false;
    const long long deadline = nowMilliseconds() + kClockMilliseconds;
    // The pipe must be emptied before waiting for the child: an attachment larger than the pipe's
    // buffer would block the child's write, and each process would wait for the other. The time
    // left is computed anew on every pass, so neither slow output nor interrupted calls extend the
    // deadline.
    for (;;) {
        const long long left = deadline - nowMilliseconds();
        if (left <= 0) {
            late = true;
            break;
        }
        pollfd ready{.fd = pipe[0], .events = POLLIN, .revents = 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0) {
            late = polled == 0;
            break;
        }
        char buffer[65536];
        const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is end of file, which arrives once the child has exited, because the parent closed
        // its own writing end above.
        if (got <= 0)
            break;
        data.append(buffer, static_cast<std::size_t>(got));
        if (data.size() > maxSize) {
            tooLarge = true;
            break;
        }
    }
    ::close(pipe[0]);
    if (late || tooLarge)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    const std::string kilobytes = std::to_string(maxSize / 1024);
    // The parent's own verdicts come before the signal test; otherwise its SIGKILL would be
    // reported as a damaged PDF with signal 9.
    if (late)
        return said(LSC_TR_NOOP("PdfAttachment", "PDF не прочитан за %1 с: файл повреждён"),
                    {std::to_string(kClockMilliseconds / 1000)});
    if (tooLarge)
        return said(LSC_TR_NOOP("PdfAttachment", "запись работы в PDF больше %1 КиБ"), {kilobytes});
    if (WIFSIGNALED(status))
        return said(LSC_TR_NOOP("PdfAttachment", "PDF повреждён: чтение прервано сигналом %1"),
                    {std::to_string(WTERMSIG(status))});
    // An exit status outside Outcome, such as 1 from a library that exits by itself, ends in the
    // default case like Failed.
    switch (WIFEXITED(status) ? WEXITSTATUS(status) : Failed) {
    case Found:
        return data;
    case Damaged:
        return said(LSC_TR_NOOP("PdfAttachment", "PDF повреждён или это не PDF"));
    case Locked:
        return said(LSC_TR_NOOP("PdfAttachment", "PDF защищён паролем"));
    case Missing:
        return said(LSC_TR_NOOP("PdfAttachment", "в PDF нет записи работы «%1»: это не отчёт программы или отчёт "
                                                 "старой версии"),
                    {std::string(name)});
    case TooLarge:
        return said(LSC_TR_NOOP("PdfAttachment", "запись работы в PDF больше %1 КиБ"), {kilobytes});
    default:
        return said(LSC_TR_NOOP("PdfAttachment", "PDF не прочитан"));
    }
}

} // namespace PdfAttachment
