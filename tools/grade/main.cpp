// lsc-grade: grades the reports of a group from the records of their runs
// and writes the class table, as CSV and as PDF.
//
// The arguments and the group's folder are checked first, then every
// report is read, each PDF file by poppler in a child process of its own,
// while the grader is still one thread; only then does Qt start drawing, on
// the offscreen platform, for the PDF table.

#include "classtable.h"
#include "command/commandlanguage.h"
#include "command/offscreen.h"
#include "core/grading.h"
#include "files/visiblepath.h"
#include "files/wholefile.h"
#include "gradecommandline.h"
#include "groupfolder.h"
#include "language/language.h"
#include "reportreader.h"

#include <QCoreApplication>
#include <QFile>

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1; // a table could not be written
constexpr int kUsageError = 2;

void say(const QString &message)
{
    std::cerr << "lsc-grade: " << message.toStdString() << '\n';
}

int refuse(const QString &message)
{
    say(message);
    return kUsageError;
}

int writeOut(const std::string &text)
{
    if (!std::cout.write(text.data(), static_cast<std::streamsize>(text.size())).flush()) {
        say(QCoreApplication::translate("GradeMain", "не удалось записать вывод"));
        return kFailed;
    }
    return kDone;
}

std::optional<QString> write(const std::string &path, const QByteArray &contents)
{
    const QString file = QFile::decodeName(path.c_str());
    if (const std::optional<QString> failure = writeWholeFile(file, contents))
        return QCoreApplication::translate("GradeMain", "не удалось записать «%1»: %2")
            .arg(visiblePath(file), *failure);
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Only the name: no argument of the grader reaches Qt.
    int plainArgc = 1;
    auto plain = std::make_unique<QCoreApplication>(plainArgc, argv);
    Language::install(CommandLanguage::chosen(arguments));
    if (arguments.empty()) {
        std::cerr << GradeCommandLine::usage();
        return kUsageError;
    }
    const std::variant<GradeCommandLine, std::string> parsed = GradeCommandLine::parse(arguments);
    if (const auto *message = std::get_if<std::string>(&parsed))
        return refuse(QString::fromStdString(*message));
    const GradeCommandLine &line = std::get<GradeCommandLine>(parsed);
    if (line.language() && !Language::ofCode(QString::fromStdString(*line.language())))
        return refuse(QCoreApplication::translate("GradeMain", "--lang: ожидается ru или en, а не «%1»")
                          .arg(QString::fromStdString(*line.language())));
    switch (line.request()) {
    case GradeCommandLine::Request::Help:
        return writeOut(GradeCommandLine::help());
    case GradeCommandLine::Request::Version:
        return writeOut("lsc-grade " LSC_VERSION "\n");
    case GradeCommandLine::Request::Grade:
        break;
    }

    const QString folder = QFile::decodeName(line.group().c_str());
    const std::variant<std::vector<Grading::Variant>, QString> group = GroupFolder::read(folder);
    if (const auto *message = std::get_if<QString>(&group))
        return refuse(QCoreApplication::translate("GradeMain", "--group: %1").arg(*message));
    const std::vector<Grading::Variant> &variants = std::get<std::vector<Grading::Variant>>(group);

    std::vector<Grading::Report> reports;
    for (const std::string &path : line.reports()) {
        reports.push_back(ReportReader::read(path));
        if (const auto *why = std::get_if<Message>(&reports.back().record))
            say(QCoreApplication::translate("GradeMain", "«%1»: отчёт не прочитан: %2")
                    .arg(visiblePath(QFile::decodeName(path.c_str())), Language::text(*why)));
    }
    const std::vector<Grading::Row> rows = Grading::grade(variants, reports);

    if (line.csv()) {
        if (const std::optional<QString> failure = write(*line.csv(), ClassTable::csv(rows))) {
            say(*failure);
            return kFailed;
        }
    }
    if (line.pdf()) {
        plain.reset();
        auto started = OffscreenApplication::start("lsc-grade");
        if (const auto *message = std::get_if<QString>(&started)) {
            say(*message);
            return kFailed;
        }
        const ReportDocument table = ClassTable::pdf(rows, folder, static_cast<int>(variants.size()),
                                                     static_cast<int>(reports.size()));
        if (const std::optional<QString> failure = write(*line.pdf(), table.pdf())) {
            say(*failure);
            return kFailed;
        }
    }
    return kDone;
}
