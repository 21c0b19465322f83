#pragma once

#include "core/circuit.h"
#include "core/sharedstate.h"
#include "core/signalhistory.h"

#include <string>
#include <vector>

// A named signal level at one press, such as "TT2.1" or "feedback".
struct Lane {
    std::string name;
    std::string level;
};

struct TraceRow {
    int press = 0;
    int phase = 0;
    int step = 0;
    int input = 0;
    std::vector<int> cells; // cells 1..k
    int output = 0;
    std::vector<Lane> levels;
};

// A whole run of one circuit, press by press, with its result.
struct Trace {
    Circuit circuit = Circuit::Division;
    SharedState start; // g, a, k, n and the initial cells before the run
    std::vector<TraceRow> rows;
    SignalHistory history; // what the timing diagram draws
    std::vector<int> b; // highest exponent first
    std::vector<int> r; // lowest exponent first; division only
};

// Runs the circuit on the state as the operation choice leaves it until the
// run ends. A cell 1..k adds, at every press, the
// levels its standard-cell view shows; 0 adds none.
Trace traceRun(Circuit circuit, SharedState state, int viewedCell = 0);

const char *circuitName(Circuit circuit);
