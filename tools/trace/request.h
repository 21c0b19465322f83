#pragma once

#include "core/circuit.h"
#include "core/sharedstate.h"
#include "traceformat.h"

#include <string>
#include <variant>

class CommandLine;

// What the trace is asked to run and how to write it.
struct TraceRequest {
    Circuit circuit = Circuit::Division;
    SharedState state; // g(x), a(x), their degrees and the initial contents
    std::string title; // of the task file read, if any
    // --format task: the task itself is written, and nothing is run.
    bool writesTask = false;
    TraceFormat format = TraceFormat::Text;
    int viewedCell = 0; // 0: none
};

// The request from the values of the command line, or the message that
// refuses them, naming the option.
std::variant<TraceRequest, std::string> readRequest(const CommandLine &line);
