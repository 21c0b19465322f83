#pragma once

#include <QCoreApplication>

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The command line of lsc-grade: the group folder, the tables to write,
// the language, and the reports, every argument that is no option and
// every one after "--". The messages, the usage and the help are in the
// language installed.
class GradeCommandLine {
    Q_DECLARE_TR_FUNCTIONS(GradeCommandLine)

public:
    enum class Request { Grade, Help, Version };

    // The arguments after the program's name; the message that refuses
    // them, where they ask for no table or name no report.
    static std::variant<GradeCommandLine, std::string> parse(const std::vector<std::string> &arguments);

    Request request() const { return request_; }
    const std::string &group() const { return group_; }
    const std::optional<std::string> &csv() const { return csv_; }
    const std::optional<std::string> &pdf() const { return pdf_; }
    const std::optional<std::string> &language() const { return language_; }
    const std::vector<std::string> &reports() const { return reports_; }

    // What a bare run prints: how to call the grader, in short.
    static std::string usage();
    // --help.
    static std::string help();

private:
    Request request_ = Request::Grade;
    std::string group_;
    std::optional<std::string> csv_;
    std::optional<std::string> pdf_;
    std::optional<std::string> language_;
    std::vector<std::string> reports_;
};
