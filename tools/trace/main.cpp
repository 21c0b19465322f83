// lsc-trace: runs one circuit of the program and prints its state press by
// press, for preparing exercises and answer keys; or writes a group's
// variants with their answers and worksheets into a folder.
//
// The arguments are checked before anything else starts; only the drawn
// formats start Qt's GUI, and that on the offscreen platform. Qt translates
// only while an application object exists, so a plain one speaks the
// trace's language from the start, until a drawn format replaces it.

#include "command/commandlanguage.h"
#include "command/offscreen.h"
#include "commandline.h"
#include "core/message.h"
#include "core/taskfile.h"
#include "files/writefailure.h"
#include "request.h"
#include "standardoutput.h"
#include "trace.h"
#include "traceformat.h"
#include "variantfolder.h"

#include <QCoreApplication>
#include <QHashSeed>
#include <QString>

#include <cerrno>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1; // the output could not be made or written
constexpr int kUsageError = 2;

int refuse(const std::string &message)
{
    std::cerr << "lsc-trace: " << message << '\n';
    return kUsageError;
}

int failed(const QString &message)
{
    std::cerr << "lsc-trace: " << message.toStdString() << '\n';
    return kFailed;
}

int outputFailed(const QString &reason)
{
    return failed(QCoreApplication::translate("StandardOutput", "не удалось записать вывод: %1").arg(reason));
}

// Writes the output whole to the standard output; a failure is the
// outcome, with its reason. The output is made before, so that the error
// number read is the write's.
int writeOut(const std::string &output, bool closed)
{
    if (closed)
        return outputFailed(QCoreApplication::translate("StandardOutput", "стандартный вывод закрыт"));
    errno = 0;
    if (!std::cout.write(output.data(), static_cast<std::streamsize>(output.size())).flush())
        return outputFailed(errno != 0 ? writeFailure(errno)
                                       : QCoreApplication::translate("StandardOutput", "ошибка записи"));
    return kDone;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool stdoutClosed = StandardOutput::holdIfClosed();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Only the name: no argument of the trace reaches Qt.
    int plainArgc = 1;
    auto plain = std::make_unique<QCoreApplication>(plainArgc, argv);
    Language::install(CommandLanguage::chosen(arguments));
    if (arguments.empty()) {
        std::cerr << CommandLine::usage();
        return kUsageError;
    }
    const std::variant<CommandLine, std::string> parsed = CommandLine::parse(arguments);
    if (const auto *message = std::get_if<std::string>(&parsed))
        return refuse(*message);
    const CommandLine &line = std::get<CommandLine>(parsed);
    const std::optional<std::string> language = line.value("lang");
    if (language && !Language::ofCode(QString::fromStdString(*language)))
        return refuse(QCoreApplication::translate("CommandLine", "--lang: ожидается ru или en, а не «%1»")
                          .arg(QString::fromStdString(visiblePart(*language)))
                          .toStdString());
    switch (line.request()) {
    case CommandLine::Request::Help:
        return writeOut(CommandLine::help(), stdoutClosed);
    case CommandLine::Request::Version:
        return writeOut("lsc-trace " LSC_VERSION "\n", stdoutClosed);
    case CommandLine::Request::Run:
        break;
    }

    const std::variant<TraceRequest, VariantsRequest, std::string> read = readRequest(line);
    if (const auto *message = std::get_if<std::string>(&read))
        return refuse(*message);
    if (const auto *variants = std::get_if<VariantsRequest>(&read)) {
        // The PDF writer embeds its fonts in the order of a QHash, which Qt
        // salts at random in every process; unsalted, the same variants
        // give the same files. Nothing hashed here comes from outside.
        QHashSeed::setDeterministicGlobalSeed();
        plain.reset();
        auto started = OffscreenApplication::start("lsc-trace");
        if (const auto *message = std::get_if<QString>(&started))
            return failed(*message);
        if (const std::optional<QString> failure = writeVariantFolder(*variants))
            return failed(*failure);
        return kDone;
    }
    const TraceRequest &request = std::get<TraceRequest>(read);
    if (stdoutClosed)
        return writeOut({}, stdoutClosed);
    if (request.writesTask)
        return writeOut(TaskFile::write({.circuit = request.circuit, .entries = request.state, .title = request.title}),
                        false);

    std::unique_ptr<OffscreenApplication> app;
    if (isDrawn(request.format)) {
        plain.reset();
        auto started = OffscreenApplication::start("lsc-trace");
        if (const auto *message = std::get_if<QString>(&started))
            return failed(*message);
        app = std::move(std::get<std::unique_ptr<OffscreenApplication>>(started));
    }
    std::ostringstream output;
    writeTrace(output, traceRun(request.circuit, request.state, request.viewedCell), request.format);
    return writeOut(output.str(), false);
}
