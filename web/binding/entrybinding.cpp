// The entries as the user types them and as files keep them: the grammar
// of the polynomials and of the initial contents, task files, the check
// of a result written out, and the student's name in a report's title.
#include "values.h"

#include "core/circuitregistry.h"
#include "core/entrytext.h"
#include "core/gf2polynomial.h"
#include "core/resultcheck.h"
#include "core/studentname.h"
#include "core/taskfile.h"

#include <emscripten/bind.h>

#include <variant>

using emscripten::val;

// Named as the core's functions they call, so in a namespace of their own.
namespace EntryBinding {

// {polynomial: {degree, coefficients}, error: null} or {polynomial: null,
// error: Message}.
val parsePolynomial(const std::string &text)
{
    const PolynomialParse parse = ::parsePolynomial(text);
    val polynomial = val::null();
    if (!parse.error) {
        polynomial = val::object();
        polynomial.set("degree", parse.polynomial.degree);
        polynomial.set("coefficients", Values::coefficients(parse.polynomial.coefficients));
    }
    val result = val::object();
    result.set("polynomial", polynomial);
    result.set("error", Values::message(parse.error));
    return result;
}

// {terms, error}: the exponents highest first, or null with the error.
val parseResult(const std::string &text)
{
    const ResultParse parse = ::parseResult(text);
    val result = val::object();
    result.set("terms", parse.error ? val::null() : Values::integers(parse.terms));
    result.set("error", Values::message(parse.error));
    return result;
}

std::string formatPolynomial(const val &exponents)
{
    return ::formatPolynomial(Values::integersFrom(exponents));
}

std::string polynomialText(const val &degree, const val &coefficients)
{
    return ::polynomialText(Values::degreeFrom(degree), Values::coefficientsFrom(coefficients));
}

// {initialCells, error}: the eleven coefficients with those of cells 1..k
// read from the text, or null with the error.
val parseInitialCells(const std::string &text, const val &entries)
{
    SharedState state = Values::entriesFrom(entries);
    const std::optional<Message> error = ::parseInitialCells(text, state);
    val result = val::object();
    result.set("initialCells", error ? val::null() : Values::coefficients(state.initialCells));
    result.set("error", Values::message(error));
    return result;
}

std::string initialCellsText(const val &entries)
{
    return ::initialCellsText(Values::entriesFrom(entries));
}

val task(const Task &task)
{
    val object = val::object();
    object.set("circuit",
               task.circuit ? val(std::string(CircuitRegistry::of(*task.circuit).traceName)) : val::null());
    object.set("entries", Values::entries(task.entries));
    object.set("title", task.title);
    return object;
}

val refusal(const TaskFileRefusal &refusal)
{
    val object = val::object();
    object.set("file", refusal.file);
    object.set("line", refusal.line);
    object.set("reason", Values::message(refusal.reason));
    object.set("message", Values::message(refusal.message()));
    return object;
}

// {task: {circuit, entries, title}, refusal: null} or {task: null,
// refusal: {file, line, reason, message}}; circuit is null where the file
// names none.
val parseTask(const std::string &text, const std::string &file)
{
    const std::variant<Task, TaskFileRefusal> read = TaskFile::parse(text, file);
    val result = val::object();
    const Task *parsed = std::get_if<Task>(&read);
    const TaskFileRefusal *refused = std::get_if<TaskFileRefusal>(&read);
    result.set("task", parsed ? task(*parsed) : val::null());
    result.set("refusal", refused ? refusal(*refused) : val::null());
    return result;
}

std::string writeTask(const val &task)
{
    const val circuit = task["circuit"];
    const val title = task["title"];
    if (!title.isString())
        Values::refuse("a task's title expected");
    return TaskFile::write(
        {.circuit = circuit.isNull() ? std::nullopt : std::optional<Circuit>(Values::circuitFrom(circuit).id),
         .entries = Values::entriesFrom(task["entries"]),
         .title = title.as<std::string>()});
}

val terms(const Gf2Polynomial &polynomial)
{
    return Values::integers(polynomial.terms());
}

// The result b(x), r(x) of a run of the circuit on the entries, checked by
// the relation the circuit states: {holds, left, right, contents,
// keptTerms, truncated}, the polynomials as exponents highest first.
val checkResult(const val &name, const val &entries, const val &b, const val &r)
{
    const ResultCheck check = ResultCheck::of(Values::circuitFrom(name), Values::entriesFrom(entries),
                                              Values::integersFrom(b), Values::integersFrom(r));
    val object = val::object();
    object.set("holds", check.holds());
    object.set("left", terms(check.left));
    object.set("right", terms(check.right));
    object.set("contents", terms(check.contents));
    object.set("keptTerms", check.keptTerms);
    object.set("truncated", check.truncated);
    object.set("checkBits", terms(check.checkBits));
    object.set("codewordRest", terms(check.codewordRest));
    return object;
}

// Whether the text, a report's title, holds the student's name already.
bool nameHeldIn(const std::string &text, const std::string &name)
{
    return StudentName::heldIn(text, name);
}

} // namespace EntryBinding

EMSCRIPTEN_BINDINGS(entries)
{
    emscripten::function("parsePolynomial", &EntryBinding::parsePolynomial);
    emscripten::function("parseResult", &EntryBinding::parseResult);
    emscripten::function("formatPolynomial", &EntryBinding::formatPolynomial);
    emscripten::function("polynomialText", &EntryBinding::polynomialText);
    emscripten::function("parseInitialCells", &EntryBinding::parseInitialCells);
    emscripten::function("initialCellsText", &EntryBinding::initialCellsText);
    emscripten::function("parseTask", &EntryBinding::parseTask);
    emscripten::function("writeTask", &EntryBinding::writeTask);
    emscripten::function("checkResult", &EntryBinding::checkResult);
    emscripten::function("nameHeldIn", &EntryBinding::nameHeldIn);
}
