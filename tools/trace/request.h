#pragma once

#include "core/circuit.h"
#include "core/roster.h"
#include "core/sharedstate.h"
#include "core/taskvariants.h"
#include "groupfolder.h"
#include "traceformat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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

// A group's variants, to be written into a folder instead of a run.
struct VariantsRequest {
    int count = 0;
    std::uint32_t seed = TaskVariants::kDefaultSeed;
    TaskVariants::Range range;
    std::vector<Student> students; // one a variant, in order; none without a roster
    std::optional<GroupFolder> folder;
    // The options as given, but --out, as a shell would take them.
    std::string options;
};

// The request from the values of the command line, or the message that
// refuses them, naming the option.
std::variant<TraceRequest, VariantsRequest, std::string> readRequest(const CommandLine &line);
