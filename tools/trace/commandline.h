#pragma once

#include <QCoreApplication>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The command line of lsc-trace: options with a value, each given at most
// once, and the flags for the help and the version; nothing else. Values
// are checked elsewhere. The messages, the usage and the help are in the
// language installed.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Request { Run, Help, Version };

    // The arguments after the program's name; the message that refuses
    // them, where they are not a command line of the trace.
    static std::variant<CommandLine, std::string> parse(const std::vector<std::string> &arguments);

    Request request() const { return request_; }
    // The value of an option by its long name ("circuit", "g", ...).
    std::optional<std::string> value(const std::string &option) const;
    // The options with a value, by their long names, in the order of the
    // help, whatever the order given: the same options, the same list.
    std::vector<std::pair<std::string, std::string>> given() const;

    // What a bare run prints: how to call the trace, in short.
    static std::string usage();
    // --help.
    static std::string help();

private:
    Request request_ = Request::Run;
    std::map<std::string, std::string> values_;
};
