#pragma once

// Drives the real window set, created as at start-up, the way a user would:
// clicks on buttons, menu items that are checked to be enabled first, and
// messages caught before any modal box can wait for a click. What a test
// reads is what the user sees: the texts of labels, the elements of a
// drawing, the terms of a result.

#include "common/circuitwindow.h"
#include "report/reportprompts.h"
#include "shell/taskprompts.h"
#include "shell/windowset.h"
#include "widgets/drawing.h"
#include "widgets/form.h"
#include "widgets/messagebox.h"

#include <QMap>
#include <QMetaType>
#include <QPoint>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QWidget;

class Program {
public:
    // A circuit as the user reaches it, by the designed names of what he
    // chooses and of the windows that open.
    struct Circuit {
        const char *name;  // as lsc-trace names it: for naming rows
        ::Circuit id;
        const char *radio; // its radio button on the operation choice TForm7
        const char *window;
        const char *diagram; // the timing-diagram window
        const char *dialog;  // the initial-contents dialog
        const char *help;    // the help window
        CircuitWindow::Menu menu;
        std::array<const char *, 10> panels;   // of cells 1..10
        std::array<const char *, 10> contents; // their content labels
        QPoint background; // on the window's client area, where nothing stands
    };
    // Every circuit, in the order of the operation choice, from its windows'
    // designs.
    static const std::vector<Circuit> &circuits();
    static const Circuit &of(::Circuit id);
    // The circuit of a window name; fails where there is none.
    static const Circuit &circuitOf(const QString &window);
    // A data column "circuit" of type Circuit, one row per circuit, named by
    // it.
    static void addCircuitRows();

    // The windows in Russian, as designed, unless another language is
    // asked for.
    explicit Program(Language::Choice language = Language::Choice::Russian);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    WindowSet &windows() { return *windows_; }
    SharedState &state() { return windows_->state(); }
    Form *form(const char *name) const;
    template<typename T>
    T *control(const char *form, const char *name) const
    {
        return this->form(form)->findChild<T *>(QString::fromLatin1(name));
    }

    // The names of the visible windows.
    QStringList visible() const;
    // Whether a window shows a control of its own: the control and every
    // widget it sits on are visible in it, shown or not the window itself.
    bool shows(const char *form, const char *control) const;
    // The text of a label; fails where there is no such label.
    QString text(const char *form, const char *label) const;

    // A left click on a control of a window: a button, a cell panel or the
    // label on one. Fails the test where there is none, or where it is
    // hidden or disabled.
    void click(const char *form, const char *control);
    // Presses "Шаг" of a circuit window.
    void press(const char *circuit, int times = 1);
    // Presses "Шаг" until it is disabled, at the end of the run; returns the
    // number of presses. Fails the test where it is still enabled after
    // more presses than the longest run takes.
    int pressToTheEnd(const char *circuit);
    // Chooses a menu item of a window, which must be enabled.
    void choose(const char *form, const char *item);
    // Types over the text of a line of a window, letter by letter after a
    // click on it, as the keyboard types it, and then Enter where asked.
    // Fails the test where there is no such line, or where it is hidden or
    // disabled.
    void type(const char *form, const char *line, const QString &text, bool enter = true);

    // The drawing of a circuit window, to read or to move the pointer over,
    // and one of its elements by name.
    Drawing &drawing(const char *circuit) const;
    const Drawing::Element &element(const char *circuit, const char *name) const;

    // The texts a standard-cell view shows, by the name of the label: every
    // label with a name that is visible in the view.
    QMap<QString, QString> cellView(const char *view) const;

    // The designed names of an entry window's controls for the
    // coefficients 0..10; its degree display is Panel1. The line the
    // polynomial is typed on, and the message under it.
    struct EntryWindow {
        const char *form;
        std::array<const char *, 11> labels;
        std::array<const char *, 11> buttons;
        const char *line = "polynomialField";
        const char *message = "polynomialMessage";
    };
    static const EntryWindow gEntry;
    static const EntryWindow aEntry;

    // The exponents a circuit window shows on the first (0) or second (1)
    // line of its result, in the order shown; none while the line is
    // hidden. The second line is the remainder r(x) where the circuit leaves
    // one, and otherwise the continuation of b(x).
    std::vector<int> shownTerms(const char *circuit, int line) const;
    // The terms of b(x) a window shows over both lines, where the circuit
    // leaves no remainder.
    std::vector<int> productTerms(const char *circuit) const;

    // A column of coefficients beside the circuit, by its name: "aColumn"
    // for a(x), "bColumn" for b(x), as the window shows it. The coefficients
    // of its rows from the highest power down, "1", "0", or "" while one is
    // not known; the exponent of the row the arrow head marks, -1 for none,
    // found in the pixels drawn.
    struct Column {
        QStringList coefficients;
        int marked = -1;
        bool operator==(const Column &) const = default;
    };
    Column column(const char *circuit, const char *name) const;

    // From the start window through both entry windows to the operation
    // choice, entering g(x) and a(x) as bit masks (bit i: x^i).
    void enter(int k, unsigned g, int n, unsigned a);
    // The same from the g(x) entry window, where an exit item leaves the
    // user with both entries cleared.
    void enterPolynomials(int k, unsigned g, int n, unsigned a);
    // enter(), then the circuit chosen by its radio button and accepted.
    void openCircuit(const Circuit &circuit, int k, unsigned g, int n, unsigned a);
    void openCircuit(const char *radioButton, int k, unsigned g, int n, unsigned a);

    QStringList messages;
    // How a question is answered, none on screen: by default, staying as
    // things are. Each question asked is recorded in the prompts, as
    // "question TEXT [KEEP / DISCARD / STAY]" with the captions offered.
    MessageBox::Answer questionAnswer = MessageBox::Answer::Stay;

    // How the report's questions are answered, none on screen: the
    // student's name and group, the file to save to, and what the print
    // dialog does with the printer (true: print). By default each is
    // cancelled.
    struct ReportAnswers {
        std::optional<Student> student;
        std::optional<QString> file;
        std::function<bool(QPrinter &)> print;
    };
    ReportAnswers reportAnswers;
    // The files the task dialogs answer: the task to open, where to save
    // one. By default each is cancelled.
    struct TaskAnswers {
        std::optional<QString> open;
        std::optional<QString> save;
    };
    TaskAnswers taskAnswers;
    // The questions asked, in order: "student NAME / GROUP" with what was
    // remembered, "file SUGGESTED", "print", "open task", "save task
    // SUGGESTED", and the questions of the message box.
    QStringList prompts;

private:
    std::unique_ptr<WindowSet> windows_;
    MessageBox::Hook previousHook_;
    MessageBox::QuestionHook previousQuestionHook_;
    ReportPrompts::Hooks previousPrompts_;
    TaskPrompts::Hooks previousTaskPrompts_;
};

Q_DECLARE_METATYPE(Program::Circuit)
