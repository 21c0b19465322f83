#pragma once

#include "core/circuit.h"
#include "core/pressrecord.h"
#include "core/sharedstate.h"
#include "core/signalhistory.h"

#include <string>
#include <vector>

// A named signal level at one press, such as "TT2.1" or "feedback". CSV,
// JSON and WaveDrom write the name, which scripts read; the text format
// and the drawn diagram write the title, in the trace's language.
struct Lane {
    std::string name;
    std::string title;
    std::string level;
};

// A press with the levels of its flip-flops and of the circuit's own
// wires, and those of the viewed cell's standard-cell view, if any.
struct TraceRow : PressRecord {
    std::vector<Lane> levels;
    std::vector<Lane> viewLevels;
};

// A whole run of one circuit, press by press, with its result.
struct Trace {
    Circuit circuit = Circuit::Division;
    SharedState start; // g, a, k, n and the initial cells before the run
    int viewedCell = 0; // whose standard-cell view the rows add; 0: none
    std::vector<TraceRow> rows;
    SignalHistory history; // what the timing diagram draws
    std::vector<int> b; // highest exponent first
    std::vector<int> r; // lowest exponent first; division only
};

// Runs the circuit on the state as the operation choice leaves it until the
// run ends. A cell 1..k adds, at every press, the levels its standard-cell
// view shows, under the names the view writes, but none that the circuit's
// own levels hold under the same name; 0 adds none.
Trace traceRun(Circuit circuit, SharedState state, int viewedCell = 0);
