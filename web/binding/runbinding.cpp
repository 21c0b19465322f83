// A run of a circuit as the circuit windows drive and read it: the press
// and what it leaves, the signal histories of the timing diagram, the
// standard-cell views, and the exercise mode.
#include "run.h"
#include "values.h"

#include "core/cellview.h"
#include "core/circuitregistry.h"
#include "core/pressrecord.h"
#include "core/runrecord.h"

#include <emscripten/bind.h>

using emscripten::val;

namespace {

// A run on entries the circuit accepts; the page asks refusal() first.
Run *makeRun(const val &name, const val &entries)
{
    const CircuitDescription &circuit = Values::circuitFrom(name);
    const SharedState state = Values::entriesFrom(entries);
    if (circuit.refusal(state))
        Values::refuse("entries that the circuit refuses");
    return new Run(circuit, state);
}

int cellFrom(const Run &run, int cell)
{
    if (cell < 1 || cell > run.entries().k)
        Values::refuse("a cell from 1 to k expected");
    return cell;
}

std::string circuitName(const Run &run)
{
    return run.engine().description().traceName;
}

val entries(const Run &run)
{
    return Values::entries(run.entries());
}

bool setInitialCells(Run &run, const val &cells)
{
    return run.setInitialCells(Values::coefficientsFrom(cells));
}

int content(const Run &run, int cell)
{
    return run.engine().content(cellFrom(run, cell));
}

bool firstFlipFlop(const Run &run, int cell)
{
    return run.engine().firstFlipFlop(cellFrom(run, cell));
}

bool secondFlipFlop(const Run &run, int cell)
{
    return run.engine().secondFlipFlop(cellFrom(run, cell));
}

// The level on the circuit's own line at the latest press: cell 1..k for a
// line of each cell, 0 for the one line of the circuit.
bool lineLevel(const Run &run, int cell)
{
    const CircuitLine &line = run.engine().description().line;
    if (line.eachCell)
        cellFrom(run, cell);
    else if (cell != 0)
        Values::refuse("cell 0 expected for a line of the whole circuit");
    return run.engine().lineLevel(cell);
}

// {press, phase, step, input, cells, output} of the latest press.
val pressRecord(const Run &run)
{
    const PressRecord record = PressRecord::of(run.engine());
    val object = val::object();
    object.set("press", record.press);
    object.set("phase", record.phase);
    object.set("step", record.step);
    object.set("input", record.input);
    object.set("cells", Values::integers(record.cells));
    object.set("output", record.output);
    return object;
}

val resultTerms(const Run &run)
{
    return Values::integers(run.engine().resultTerms());
}

val remainderTerms(const Run &run)
{
    return Values::integers(run.engine().remainderTerms());
}

// What the timing diagram draws, one entry a press from the first:
// {count, g1, g2, input, output, line, firstFlipFlops, secondFlipFlops},
// the flip-flops a list for each cell 1..k; line the circuit's own line
// where its diagram draws one, low where not.
val history(const Run &run)
{
    const SignalHistory &history = run.engine().history();
    const int count = history.count();
    const int k = run.entries().k;
    val g1 = val::array(), g2 = val::array(), input = val::array(), output = val::array(), line = val::array();
    val first = val::array(), second = val::array();
    for (int entry = 1; entry <= count; ++entry) {
        g1.call<void>("push", history.g1(entry));
        g2.call<void>("push", history.g2(entry));
        input.call<void>("push", history.input(entry));
        output.call<void>("push", history.output(entry));
        line.call<void>("push", history.line(entry));
    }
    for (int cell = 1; cell <= k; ++cell) {
        val cellFirst = val::array(), cellSecond = val::array();
        for (int entry = 1; entry <= count; ++entry) {
            cellFirst.call<void>("push", history.tt1(cell, entry));
            cellSecond.call<void>("push", history.tt2(cell, entry));
        }
        first.call<void>("push", cellFirst);
        second.call<void>("push", cellSecond);
    }
    val object = val::object();
    object.set("count", count);
    object.set("g1", g1);
    object.set("g2", g2);
    object.set("input", input);
    object.set("output", output);
    object.set("line", line);
    object.set("firstFlipFlops", first);
    object.set("secondFlipFlops", second);
    return object;
}

// The standard-cell view of cell 1..k at the latest press: {cell,
// lastCell, firstFlipFlop, secondFlipFlop, levels}, the flip-flops by the
// names the view writes, levels the wires the cell has, by signal, 0 or 1.
val cellView(const Run &run, int cell)
{
    const CellView view = run.engine().cellView(cellFrom(run, cell));
    val levels = val::object();
    for (int i = 0; i < CellView::kSignals; ++i) {
        const auto signal = static_cast<CellSignal>(i);
        if (const std::optional<bool> level = view.level(signal))
            levels.set(cellSignalName(signal), *level ? 1 : 0);
    }
    val object = val::object();
    object.set("cell", view.cell);
    object.set("lastCell", view.lastCell);
    object.set("firstFlipFlop", view.firstFlipFlop);
    object.set("secondFlipFlop", view.secondFlipFlop);
    object.set("levels", levels);
    return object;
}

void flipCell(Run &run, int cell)
{
    run.exercise().flipCell(cellFrom(run, cell));
}

val stepBits(const Exercise::StepBits &bits)
{
    val object = val::object();
    object.set("cells", Values::integers(bits.cells));
    object.set("output", bits.output);
    return object;
}

// {cells, output} predicted for the next step, or null while none is due.
val prediction(const Run &run)
{
    const std::optional<Exercise::StepBits> &prediction = run.exercise().prediction();
    return prediction ? stepBits(*prediction) : val::null();
}

// {step, predicted, made, retake, cellsRight, outputRight, wholeRight}.
val check(const Exercise::Check &check)
{
    val cellsRight = val::array();
    for (int cell = 1; cell <= static_cast<int>(check.made.cells.size()); ++cell)
        cellsRight.call<void>("push", check.cellRight(cell));
    val object = val::object();
    object.set("step", check.step);
    object.set("predicted", stepBits(check.predicted));
    object.set("made", stepBits(check.made));
    object.set("retake", check.retake);
    object.set("cellsRight", cellsRight);
    object.set("outputRight", check.outputRight());
    object.set("wholeRight", check.wholeRight());
    return object;
}

val latestCheck(const Run &run)
{
    const Exercise::Check *latest = run.exercise().latest();
    return latest ? check(*latest) : val::null();
}

val attempts(const Run &run)
{
    val list = val::array();
    for (const Exercise::Check &attempt : run.exercise().attempts())
        list.call<void>("push", check(attempt));
    return list;
}

// {right, predicted, retakes}: "Верно: right из predicted".
val score(const Run &run)
{
    val object = val::object();
    object.set("right", run.exercise().rightSteps());
    object.set("predicted", run.exercise().predictedSteps());
    object.set("retakes", run.exercise().retakes());
    return object;
}

void giveAnswer(Run &run, const val &product, const val &remainder)
{
    run.exercise().giveAnswer(Values::integersFrom(product), Values::integersFrom(remainder));
}

// {product, remainder, productRight, remainderRight, retake, wholeRight}.
val answer(const Exercise::Answer &answer)
{
    val object = val::object();
    object.set("product", Values::integers(answer.product));
    object.set("remainder", Values::integers(answer.remainder));
    object.set("productRight", answer.productRight);
    object.set("remainderRight", answer.remainderRight);
    object.set("retake", answer.retake);
    object.set("wholeRight", answer.wholeRight());
    return object;
}

val latestAnswer(const Run &run)
{
    const std::optional<Exercise::Answer> &given = run.exercise().answer();
    return given ? answer(*given) : val::null();
}

val answers(const Run &run)
{
    val list = val::array();
    for (const Exercise::Answer &given : run.exercise().answers())
        list.call<void>("push", answer(given));
    return list;
}

// The record of the run where it stands, as a report carries it, for the
// grader: {program, saved, student, group, title}, the time saved in ISO
// 8601 with its offset from UTC.
std::string runRecord(const Run &run, const val &about)
{
    for (const char *key : {"program", "saved", "student", "group", "title"}) {
        if (!about[key].isString())
            Values::refuse(std::string("the record's ") + key + " expected");
    }
    const Task task{.circuit = run.engine().description().id,
                    .entries = run.entries(),
                    .title = about["title"].as<std::string>()};
    RunRecord record = RunRecord::of(task, run.engine().pressCount(), run.exercise());
    record.program = about["program"].as<std::string>();
    record.saved = about["saved"].as<std::string>();
    record.student = about["student"].as<std::string>();
    record.group = about["group"].as<std::string>();
    return RunRecordFile::write(record);
}

} // namespace

EMSCRIPTEN_BINDINGS(run)
{
    emscripten::class_<Run>("Run")
        .constructor(&makeRun, emscripten::allow_raw_pointers())
        .function("circuit", &circuitName)
        .function("entries", &entries)
        .function("setInitialCells", &setInitialCells)
        .function("press", &Run::press)
        .function("takeBack", &Run::takeBack)
        .function("reset", &Run::reset)
        .function("pressCount", +[](const Run &run) { return run.engine().pressCount(); })
        .function("stepCount", +[](const Run &run) { return run.engine().stepCount(); })
        .function("phase", +[](const Run &run) { return run.engine().phase(); })
        .function("runBegun", +[](const Run &run) { return run.engine().runBegun(); })
        .function("runEnded", +[](const Run &run) { return run.engine().runEnded(); })
        .function("stepsOfRun", +[](const Run &run) { return run.engine().stepsOfRun(); })
        .function("inputBit", +[](const Run &run) { return run.engine().inputBit(); })
        .function("outputBit", +[](const Run &run) { return run.engine().outputBit(); })
        .function("content", &content)
        .function("firstFlipFlop", &firstFlipFlop)
        .function("secondFlipFlop", &secondFlipFlop)
        .function("lineLevel", &lineLevel)
        .function("pressRecord", &pressRecord)
        .function("resultTerms", &resultTerms)
        .function("remainderTerms", &remainderTerms)
        .function("history", &history)
        .function("cellView", &cellView)
        .function("exerciseOn", +[](const Run &run) { return run.exercise().on(); })
        .function("setExerciseOn", +[](Run &run, bool on) { run.exercise().setOn(on); })
        .function("clearExercise", +[](Run &run) { run.exercise().clear(); })
        .function("prediction", &prediction)
        .function("flipCell", &flipCell)
        .function("flipOutput", +[](Run &run) { run.exercise().flipOutput(); })
        .function("latestCheck", &latestCheck)
        .function("attempts", &attempts)
        .function("score", &score)
        .function("answerDue", +[](const Run &run) { return run.exercise().answerDue(); })
        .function("giveAnswer", &giveAnswer)
        .function("answer", &latestAnswer)
        .function("answers", &answers)
        .function("runRecord", &runRecord);
}
