// The circuit registry as the page reads it: every circuit the core has,
// named as lsc-trace names it, so that a circuit added to the registry
// appears on the page without a change there.
#include "values.h"

#include "core/circuitregistry.h"

#include <emscripten/bind.h>

using emscripten::val;

namespace {

val circuit(const CircuitDescription &description)
{
    val line = val::object();
    line.set("name", std::string(description.line.name));
    line.set("eachCell", description.line.eachCell);
    // What the report's check states: how the result relates to what the
    // circuit takes in, and how initial contents enter it.
    val relation = val::object();
    relation.set("operation", std::string(description.relation.operationName()));
    relation.set("contents", std::string(description.relation.contentsName()));
    val object = val::object();
    object.set("name", std::string(description.traceName));
    // The designed caption, translated as the designs' are.
    object.set("title",
               Values::message(Message{.context = "Design", .source = description.title, .values = {}, .inner = {}}));
    object.set("needsLeadingOne", description.needsLeadingOne);
    object.set("leavesRemainder", description.leavesRemainder());
    object.set("line", line);
    object.set("relation", relation);
    return object;
}

// In the order the operation choice offers them.
val circuits()
{
    val list = val::array();
    for (const CircuitDescription &description : CircuitRegistry::all())
        list.call<void>("push", circuit(description));
    return list;
}

// The steps of a run of g(x) of degree k on a(x) of degree n.
int runLength(const val &name, int k, int n)
{
    return Values::circuitFrom(name).runLength(k, n);
}

// The index j of g_j at the gate of cell 1..k: the cell's own gate, or the
// second one of cell 1 or of the last cell.
int coefficientIndex(const val &name, bool second, int cell, int k)
{
    return Values::circuitFrom(name).coefficientIndex(second ? CellGate::Second : CellGate::Own, cell, k);
}

// The message that refuses the circuit on the entries, as the operation
// choice shows it, or null when it may run.
val refusal(const val &name, const val &entries)
{
    return Values::message(Values::circuitFrom(name).refusal(Values::entriesFrom(entries)));
}

} // namespace

EMSCRIPTEN_BINDINGS(registry)
{
    emscripten::function("circuits", &circuits);
    emscripten::function("runLength", &runLength);
    emscripten::function("coefficientIndex", &coefficientIndex);
    emscripten::function("refusal", &refusal);
}
