// A seeded random walk through the real window set, doing what a user can do
// in the one visible window: clicks on its buttons, labels and panels, its
// menu items, its close box, keys typed in it, and mouse moves anywhere over
// it. The program's invariants are checked after every action. A failure
// names the seed and the last actions; LSC_MONKEY_SEED replays a walk and
// LSC_MONKEY_ACTIONS sets its length.

#include "circuitoracle.h"
#include "common/circuitwindow.h"
#include "common/initialcontentsdialog.h"
#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "program.h"
#include "shell/startwindow.h"
#include "widgets/panel.h"
#include "widgets/shape.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr int kRemembered = 20;

// Warnings from Qt while the walk goes on: each is a failure of the walk.
QStringList g_warnings;
QtMessageHandler g_testHandler = nullptr;

void watchWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The offscreen platform can neither raise a window nor pass size hints
    // on, and says so every time.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings << message;
    g_testHandler(type, context, message);
}

// The keys a user types: "Шаг" takes Space and Enter, the run controls
// their own keys, Tab moves the focus where there is more than one control
// to take it, and in "Проверь себя" digits and O flip predicted bits and,
// at the end of the run, write the result with x.
const struct {
    const char *name;
    QKeySequence key;
    // Typed only in a circuit window: elsewhere a digit would go into a
    // typed polynomial.
    bool circuitOnly = false;
} kKeys[] = {
    {.name = "Space", .key = Qt::Key_Space},
    {.name = "Enter", .key = Qt::Key_Return},
    {.name = "Tab", .key = Qt::Key_Tab},
    {.name = "Backspace", .key = Qt::Key_Backspace},
    {.name = "Ctrl+R", .key = Qt::CTRL | Qt::Key_R},
    {.name = "Ctrl+End", .key = Qt::CTRL | Qt::Key_End},
    {.name = "Ctrl+T", .key = Qt::CTRL | Qt::Key_T, .circuitOnly = true},
    {.name = "1", .key = Qt::Key_1, .circuitOnly = true},
    {.name = "3", .key = Qt::Key_3, .circuitOnly = true},
    {.name = "0", .key = Qt::Key_0, .circuitOnly = true},
    {.name = "O", .key = Qt::Key_O, .circuitOnly = true},
    {.name = "x", .key = Qt::Key_X, .circuitOnly = true},
};

// The shared state as the user leaves it for the run p: g(x) and a(x) from
// the entry windows, the initial contents from the menu "Режимы".
SharedState entered(const gf2::Problem &p)
{
    SharedState state;
    state.k = p.k;
    state.n = p.n;
    for (int i = 0; i <= SharedState::kMaxDegree; ++i) {
        state.g[i] = int(p.g >> i & 1);
        state.a[i] = int(p.a >> i & 1);
        state.initialCells[i] = int(p.init >> i & 1);
    }
    return state;
}

const Program::Circuit *circuitOf(const Form *window)
{
    for (const Program::Circuit &c : Program::circuits()) {
        if (window->objectName() == QLatin1String(c.window))
            return &c;
    }
    return nullptr;
}

// QTest reads the point (0, 0) as "the centre of the window"; the pixel
// beside it stands in for it.
QPoint windowPoint(QPoint at)
{
    return at.isNull() ? QPoint(1, 0) : at;
}

QString describe(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Entry 0 first.
QString bits(const SharedState::Coefficients &values)
{
    QString text;
    for (int v : values)
        text += QString::number(v);
    return text;
}

QString bits(unsigned mask)
{
    SharedState::Coefficients values{};
    for (int i = 0; i < int(values.size()); ++i)
        values[i] = mask >> i & 1;
    return bits(values);
}

// Everything a user could see of a window, and the step count behind it,
// one line per control.
QStringList lookOf(const Form *window)
{
    QStringList look;
    look << QStringLiteral("window %1,%2 %3x%4")
                .arg(window->x())
                .arg(window->y())
                .arg(window->width())
                .arg(window->height());
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        const QRect r = w->geometry();
        QString line = QStringLiteral("%1 %2 at %3,%4 %5x%6 %7 %8")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height())
                           .arg(w->isVisibleTo(window) ? "shown" : "hidden", w->isEnabled() ? "enabled" : "disabled");
        if (const auto *label = qobject_cast<const QLabel *>(w))
            line += QStringLiteral(" \"%1\"").arg(label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            line += QStringLiteral(" \"%1\"%2").arg(button->text(), button->isChecked() ? " checked" : "");
        if (const auto *shape = qobject_cast<const Shape *>(w))
            line += QLatin1Char(' ') + shape->penColour().name();
        look << line;
    }
    for (const QAction *a : window->findChildren<QAction *>())
        look << QStringLiteral("item %1 \"%2\" %3")
                    .arg(a->objectName(), a->text(), a->isEnabled() ? "enabled" : "disabled");
    if (const auto *circuit = qobject_cast<const CircuitWindow *>(window))
        look << QStringLiteral("presses %1").arg(circuit->engine().pressCount());
    return look;
}

// The run on the circuit window now open: what the entry windows showed when
// it was chosen, and what the user has done in it since.
struct Pass {
    CircuitWindow *window = nullptr;
    const Program::Circuit *circuit = nullptr;
    gf2::Problem problem;
    int presses = 0;
};

class Walk {
public:
    Walk(std::uint64_t seed, int actions)
        : seed_(seed)
        , actions_(actions)
        , random_(seed)
    {
    }

    // Empty when every invariant held; otherwise what broke, with the seed
    // and the last actions.
    QString run();
    // The seed and the last actions, for a report written while dying.
    std::string lastActions() const;
    QString statistics() const;

private:
    enum class Kind { Button, Panel, Label, MenuItem, CloseBox, Key, Move };
    static constexpr int kKinds = 7;

    // One thing the user could do next in the visible window.
    struct Choice {
        Kind kind;
        QWidget *widget = nullptr;
        QAction *item = nullptr;
        int typed = -1; // of kKeys
        QString key;    // the window and the control, to learn where it leads
    };

    void start();
    void newMood();
    std::vector<Choice> choicesIn(Form *window) const;
    enum class Leads { Nowhere, On, Back, OutOfTheProgram };
    Leads leads(const Choice &choice, const QString &window) const;
    double attraction(Kind kind, Leads leads, bool canGoOn) const;
    // What the user does next: said before it is done.
    struct Action {
        QString text;
        std::function<void()> perform;
    };
    Action choose(Form *window);
    Action click(Form *window, QWidget *target);
    Action type(Form *window, int typed);
    Action move(Form *window);
    QPoint pointIn(const QWidget *w);

    QString check(const QString &before);
    QString checkState() const;
    QString checkEntry(const Program::EntryWindow &entry, int degree, const SharedState::Coefficients &values) const;
    QString checkTransition(Form *from, Form *to);
    QString checkProgress();
    QString checkReplay() const;
    QString checkFocus(Form *window) const;
    void remember(const QString &action);
    QString report(const QString &failure) const;

    int degreeShown(const Program::EntryWindow &entry) const;
    gf2::Poly polynomialShown(const Program::EntryWindow &entry, int degree) const;
    bool runBegun() const { return pass_ && pass_->presses > 0; }

    const std::uint64_t seed_;
    const int actions_;
    std::mt19937_64 random_;
    std::array<double, kKinds> mood_{};
    double repeat_ = 0; // the chance to do the last action again
    int moodLeft_ = 0;
    QString lastKey_; // of the last choice; empty for a move
    int action_ = 0;
    std::deque<std::string> remembered_;

    std::unique_ptr<Program> program_;
    bool startClosed_ = false;
    int stepClicks_ = 0;
    const QAction *chosenItem_ = nullptr;
    std::optional<Pass> pass_;
    // Presses taken back and new starts, as the run controls report them.
    int takenBack_ = 0;
    bool restarted_ = false;
    // The look of a circuit window when it was left for one of its
    // secondary windows, which must return to it.
    QStringList lookBefore_;
    std::optional<QStringList> leftLook_;
    Form *secondary_ = nullptr;

    int starts_ = 0;
    std::map<QString, int> actionsIn_;
    // Where each control of each window leads; empty where it ended the
    // program.
    std::map<QString, QString> leadsTo_;
    // How many moves from the start window each window was first reached.
    std::map<QString, int> depth_{{QStringLiteral("TForm24"), 0}};
    int stayed_ = 0; // actions since the visible window changed
    std::map<QString, int> runsEnded_;
    std::map<QString, int> keysTyped_;
    std::map<QString, int> runControlsUsed_;
    // The questions before leaving, by their answer.
    std::map<QString, int> questions_;
    std::pair<int, int> largestEnded_; // k and n
};

void Walk::start()
{
    pass_.reset();
    leftLook_.reset();
    secondary_ = nullptr;
    program_.reset();
    program_ = std::make_unique<Program>();
    ++starts_;
    stepClicks_ = 0;
    takenBack_ = 0;
    restarted_ = false;
    startClosed_ = false;
    QObject::connect(program_->windows().startWindow(), &StartWindow::closed, [this] { startClosed_ = true; });
    for (const Program::Circuit &c : Program::circuits()) {
        const char *window = c.window;
        QObject::connect(program_->control<QAbstractButton>(window, "Button1"), &QAbstractButton::clicked,
                         [this] { ++stepClicks_; });
        QObject::connect(program_->control<QAction>(window, CircuitWindow::kStepBackItem), &QAction::triggered,
                         [this] { ++takenBack_; });
        QObject::connect(program_->control<QAction>(window, CircuitWindow::kRestartItem), &QAction::triggered,
                         [this] { restarted_ = true; });
        for (const char *item : {CircuitWindow::kStepBackItem, CircuitWindow::kRestartItem,
                                 CircuitWindow::kToTheEndItem, CircuitWindow::kOtherCircuitItem})
            QObject::connect(program_->control<QAction>(window, item), &QAction::triggered,
                             [this, item] { ++runControlsUsed_[QString::fromLatin1(item)]; });
    }
}

// A mood weighs the kinds of action for a stretch of the walk, and how often
// the last one is repeated, so that some stretches press "Шаг" to the end of
// a run and others wander through menus.
void Walk::newMood()
{
    std::uniform_real_distribution<double> weight(0.0, 1.0);
    for (double &w : mood_) {
        const double u = weight(random_);
        w = u * u * u;
    }
    repeat_ = weight(random_) * 0.95;
    moodLeft_ = std::uniform_int_distribution<int>(10, 100)(random_);
}

std::vector<Walk::Choice> Walk::choicesIn(Form *window) const
{
    std::vector<Choice> choices;
    const QString prefix = window->objectName() + QLatin1Char(' ');
    for (QWidget *w : window->client()->findChildren<QWidget *>()) {
        // A combo box's list is a window of its own.
        if (!w->isVisible() || !w->isEnabled() || w->window() != window)
            continue;
        const QString key = prefix + describe(w);
        if (qobject_cast<QAbstractButton *>(w))
            choices.push_back({.kind = Kind::Button, .widget = w, .key = key});
        else if (qobject_cast<Panel *>(w))
            choices.push_back({.kind = Kind::Panel, .widget = w, .key = key});
        else if (qobject_cast<QLabel *>(w))
            choices.push_back({.kind = Kind::Label, .widget = w, .key = key});
    }
    // The items of the menu bar and of its submenus.
    if (auto *bar = qobject_cast<QMenuBar *>(window->menuWidget())) {
        std::vector<QAction *> open(bar->actions().cbegin(), bar->actions().cend());
        while (!open.empty()) {
            QAction *item = open.front();
            open.erase(open.begin());
            if (!item->isVisible() || !item->isEnabled() || item->isSeparator())
                continue;
            if (item->menu())
                open.insert(open.end(), item->menu()->actions().cbegin(), item->menu()->actions().cend());
            else
                choices.push_back({.kind = Kind::MenuItem, .item = item, .key = prefix + item->objectName()});
        }
    }
    if (window->windowFlags().testFlag(Qt::WindowCloseButtonHint))
        choices.push_back({.kind = Kind::CloseBox, .key = prefix + QStringLiteral("close box")});
    const bool circuitWindow = qobject_cast<CircuitWindow *>(window) != nullptr;
    for (int typed = 0; typed < int(std::size(kKeys)); ++typed) {
        if (kKeys[typed].circuitOnly && !circuitWindow)
            continue;
        choices.push_back(
            {.kind = Kind::Key, .typed = typed, .key = prefix + QStringLiteral("key ") + kKeys[typed].name});
    }
    choices.push_back({.kind = Kind::Move, .key = {}});
    return choices;
}

// Where an action leads, as far as the walk has learnt it.
Walk::Leads Walk::leads(const Choice &choice, const QString &window) const
{
    const auto learnt = leadsTo_.find(choice.key);
    if (choice.kind == Kind::Move || (learnt != leadsTo_.end() && learnt->second == window))
        return Leads::Nowhere;
    if (learnt == leadsTo_.end())
        return Leads::On;
    if (learnt->second.isEmpty())
        return Leads::OutOfTheProgram;
    return depth_.at(learnt->second) < depth_.at(window) ? Leads::Back : Leads::On;
}

// The mood's weight for the kind of action, with what the walk has learnt of
// where the action leads. The user seldom ends the program, goes back less
// often than on (towards windows first reached later from the start window)
// where he can go on, and the longer he stays in a window, the more he is
// drawn to leave it. Without this the walk would hardly get past the entry
// windows, which offer a way back on every screen.
double Walk::attraction(Kind kind, Leads leads, bool canGoOn) const
{
    const double mood = mood_[int(kind)];
    const double restless = mood * (1 + stayed_ / 2.0);
    switch (leads) {
    case Leads::Nowhere:
        return mood;
    case Leads::On:
        return restless;
    case Leads::Back:
        return canGoOn ? restless / 8 : restless;
    case Leads::OutOfTheProgram:
        return mood / 64;
    }
    return mood;
}

QPoint Walk::pointIn(const QWidget *w)
{
    return {std::uniform_int_distribution<int>(0, std::max(0, w->width() - 1))(random_),
            std::uniform_int_distribution<int>(0, std::max(0, w->height() - 1))(random_)};
}

// A user's click lands on whatever lies on top at that point, so it goes to
// the window, not to the widget aimed at.
Walk::Action Walk::click(Form *window, QWidget *target)
{
    const QPoint at = windowPoint(target->mapTo(window, pointIn(target)));
    return {.text = QStringLiteral("click %1 at %2,%3").arg(describe(target)).arg(at.x()).arg(at.y()),
            .perform = [window, at] { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at); }};
}

// A key goes to the control with the focus, or to the window where none has
// it; the window's shortcuts take it first.
Walk::Action Walk::type(Form *window, int typed)
{
    const QKeySequence key = kKeys[typed].key;
    return {.text = QStringLiteral("key %1").arg(QLatin1String(kKeys[typed].name)),
            .perform = [this, window, key, typed] {
                ++keysTyped_[QLatin1String(kKeys[typed].name)];
                QWidget *target = window->focusWidget() != nullptr ? window->focusWidget() : window;
                QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());
            }};
}

// Anywhere over the client area, or over one of its controls, so that small
// drawings under the pointer are met as often as the wide ones.
Walk::Action Walk::move(Form *window)
{
    QWidget *client = window->client();
    QWidget *over = client;
    if (std::bernoulli_distribution(0.5)(random_)) {
        std::vector<QWidget *> shown;
        for (QWidget *w : client->findChildren<QWidget *>()) {
            if (w->isVisible() && w->window() == window)
                shown.push_back(w);
        }
        if (!shown.empty())
            over = shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(random_)];
    }
    const QPoint at = windowPoint(over->mapTo(window, pointIn(over)));
    return {.text = QStringLiteral("move to %1,%2 over %3").arg(at.x()).arg(at.y()).arg(describe(over)),
            .perform = [window, at] { QTest::mouseMove(window->windowHandle(), at); }};
}

Walk::Action Walk::choose(Form *window)
{
    const std::vector<Choice> choices = choicesIn(window);
    std::vector<Leads> where;
    for (const Choice &c : choices)
        where.push_back(leads(c, window->objectName()));
    const bool canGoOn = std::ranges::find(where, Leads::On) != where.end();
    // The mood weighs a kind of action as a whole, however many controls
    // there are of it.
    std::array<int, kKinds> ofKind{};
    for (const Choice &c : choices)
        ++ofKind[int(c.kind)];
    std::vector<double> weights;
    for (std::size_t i = 0; i < choices.size(); ++i)
        weights.push_back(attraction(choices[i].kind, where[i], canGoOn) / ofKind[int(choices[i].kind)]);
    weights.back() += 1e-3; // there is always somewhere to move to
    std::size_t chosen = std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_);
    // Users press the same button again and again: "Шаг" through a run, the
    // degree up to 10.
    const auto again = std::ranges::find(choices, lastKey_, &Choice::key);
    if (again != choices.end() && !lastKey_.isEmpty() && std::bernoulli_distribution(repeat_)(random_))
        chosen = again - choices.begin();
    const Choice &choice = choices[chosen];

    lastKey_ = choice.key;
    chosenItem_ = choice.item;
    Action action;
    switch (choice.kind) {
    case Kind::Button:
    case Kind::Panel:
    case Kind::Label:
        action = click(window, choice.widget);
        break;
    case Kind::MenuItem:
        action = {.text = QStringLiteral("menu %1 \"%2\"").arg(choice.item->objectName(), choice.item->text()),
                  .perform = [item = choice.item] { item->trigger(); }};
        break;
    case Kind::CloseBox:
        action = {.text = QStringLiteral("close box"), .perform = [window] { window->close(); }};
        break;
    case Kind::Key:
        action = type(window, choice.typed);
        break;
    case Kind::Move:
        action = move(window);
        break;
    }
    return action;
}

QString Walk::run()
{
    start();
    if (QString failure = check(QStringLiteral("TForm24")); !failure.isEmpty())
        return report(failure);
    for (action_ = 1; action_ <= actions_; ++action_) {
        if (moodLeft_-- == 0)
            newMood();
        Form *window = program_->form(program_->visible().constFirst().toLatin1());
        const int messages = program_->messages.size();
        const int prompts = program_->prompts.size();
        ++actionsIn_[window->objectName()];
        // The window as the user sees it before the action: a question
        // cancelled leaves it so, and a circuit window is found so again.
        lookBefore_ = lookOf(window);
        // A question before leaving checks unsaved is answered at random:
        // the report, which the questions after it cancel, and which is
        // offered only for a run begun, leaving without it, or staying.
        const int firstAnswer = runBegun() ? int(MessageBox::Answer::Keep) : int(MessageBox::Answer::Discard);
        program_->questionAnswer =
            MessageBox::Answer(std::uniform_int_distribution<int>(firstAnswer, int(MessageBox::Answer::Stay))(random_));
        const Action action = choose(window);
        // Remembered before it is done, in case it is the last.
        remember(QStringLiteral("#%1 %2: %3").arg(action_).arg(window->objectName(), action.text));
        action.perform();
        QCoreApplication::processEvents();
        const QString &key = lastKey_;
        const QString now = startClosed_ ? QString() : program_->visible().value(0);
        // An action that left the window once is remembered for that, also
        // where it stayed since: "Принять" stays only while nothing is set.
        if (!key.isEmpty() && (now != window->objectName() || !leadsTo_.contains(key)))
            leadsTo_[key] = now;
        if (now != window->objectName()) {
            if (!now.isEmpty() && !depth_.contains(now))
                depth_[now] = depth_.at(window->objectName()) + 1;
            stayed_ = 0;
        } else {
            ++stayed_;
        }
        for (int m = messages; m < program_->messages.size(); ++m)
            remembered_.back() += QStringLiteral(" -> message \"%1\"").arg(program_->messages[m]).toStdString();
        for (int p = prompts; p < program_->prompts.size(); ++p) {
            if (program_->prompts[p].startsWith(QLatin1String("question"))) {
                const char *answers[] = {"the report", "leave", "stay"};
                ++questions_[QLatin1String(answers[int(program_->questionAnswer)])];
                remembered_.back() += QStringLiteral(" -> %1, %2")
                                          .arg(program_->prompts[p], answers[int(program_->questionAnswer)])
                                          .toStdString();
                continue;
            }
            remembered_.back() += QStringLiteral(" -> %1, cancelled").arg(program_->prompts[p]).toStdString();
            // The report's questions are left with Cancel: the name and
            // group one time, the file or the printer the next.
            if (program_->prompts[p].startsWith(QLatin1String("student")))
                program_->reportAnswers.student =
                    program_->reportAnswers.student ? std::nullopt : std::optional(Student{});
        }
        if (program_->prompts.size() != prompts && program_->form(program_->visible().value(0).toLatin1()) == window
            && lookOf(window) != lookBefore_)
            return report(QStringLiteral("%1 changed with a question cancelled").arg(window->objectName()));

        if (QString failure = check(window->objectName()); !failure.isEmpty())
            return report(failure);
        if (startClosed_) {
            start();
            remember(QStringLiteral("(the program starts afresh)"));
            if (QString failure = check(QStringLiteral("TForm24")); !failure.isEmpty())
                return report(failure);
        }
    }
    return {};
}

QString Walk::check(const QString &before)
{
    if (!g_warnings.isEmpty())
        return QStringLiteral("Qt warned: %1").arg(g_warnings.join(QStringLiteral("; ")));
    const QStringList visible = program_->visible();
    if (startClosed_)
        return visible.isEmpty() ? QString()
                                 : QStringLiteral("the program has ended, yet %1 is visible").arg(visible.join(", "));
    if (visible.size() != 1)
        return QStringLiteral("visible windows: [%1]").arg(visible.join(", "));

    if (visible.constFirst() != before) {
        Form *from = program_->form(before.toLatin1());
        if (QString failure = checkTransition(from, program_->form(visible.constFirst().toLatin1()));
            !failure.isEmpty())
            return failure;
    }
    if (QString failure = checkProgress(); !failure.isEmpty())
        return failure;
    if (QString failure = checkState(); !failure.isEmpty())
        return failure;
    if (QString failure = checkFocus(program_->form(visible.constFirst().toLatin1())); !failure.isEmpty())
        return failure;

    const SharedState &s = program_->state();
    if (QString failure = checkEntry(Program::gEntry, s.k, s.g); !failure.isEmpty())
        return failure;
    // A run leaves the entries as the user made them.
    return checkEntry(Program::aEntry, s.n, s.a);
}

QString Walk::checkState() const
{
    const SharedState &s = program_->state();
    const std::pair<const char *, const SharedState::Coefficients &> arrays[] = {
        {"g", s.g}, {"a", s.a}, {"initialCells", s.initialCells}};
    for (const auto &[name, values] : arrays) {
        for (int v : values) {
            if (v != 0 && v != 1)
                return QStringLiteral("%1 holds %2").arg(name, bits(values));
        }
    }
    if (s.k < 0 || s.k > 10)
        return QStringLiteral("k = %1").arg(s.k);

    if (!pass_) {
        if (s.n < 0 || s.n > 10)
            return QStringLiteral("n = %1").arg(s.n);
        // Leaving a circuit takes its run down and clears the initial contents.
        if (s.initialCells != SharedState::Coefficients{})
            return QStringLiteral("outside a run the initial contents are %1").arg(bits(s.initialCells));
        for (Form *form : program_->windows().madeForms()) {
            const auto *circuit = qobject_cast<const CircuitWindow *>(form);
            if (circuit != nullptr && circuit->engine().pressCount() != 0)
                return QStringLiteral("outside a run %1 stands at press %2")
                    .arg(form->objectName())
                    .arg(circuit->engine().pressCount());
        }
        return {};
    }

    const gf2::Problem &p = pass_->problem;
    // A run leaves what the user entered as it was.
    if (s.n != p.n)
        return QStringLiteral("n = %1 after %2 presses, entered %3").arg(s.n).arg(pass_->presses).arg(p.n);
    // The dialog changes the initial contents while the user clicks; they
    // count once it has returned.
    if (!secondary_) {
        for (int i = 0; i <= 10; ++i) {
            if (s.initialCells[i] != int(p.init >> i & 1))
                return QStringLiteral("initial cells %1, the user set %2").arg(bits(s.initialCells), bits(p.init));
        }
    }
    return {};
}

int Walk::degreeShown(const Program::EntryWindow &entry) const
{
    return program_->control<Panel>(entry.form, "Panel1")->caption().toInt();
}

gf2::Poly Walk::polynomialShown(const Program::EntryWindow &entry, int degree) const
{
    gf2::Poly p = 0;
    for (int i = 0; i <= degree; ++i) {
        if (program_->control<QAbstractButton>(entry.form, entry.buttons[i])->text() == QLatin1String("1"))
            p |= gf2::Poly{1} << i;
    }
    return p;
}

QString Walk::checkEntry(const Program::EntryWindow &entry, int degree, const SharedState::Coefficients &values) const
{
    const QString shown = program_->control<Panel>(entry.form, "Panel1")->caption();
    if (shown != QString::number(degree))
        return QStringLiteral("%1 shows degree %2 for %3").arg(entry.form, shown).arg(degree);
    for (int i = 0; i <= 10; ++i) {
        const bool enabled = i == 0 || i <= degree;
        auto *button = program_->control<QAbstractButton>(entry.form, entry.buttons[i]);
        auto *label = program_->control<QLabel>(entry.form, entry.labels[i]);
        if (button->isEnabled() != enabled || label->isEnabled() != enabled)
            return QStringLiteral("%1: coefficient %2 %3 at degree %4")
                .arg(entry.form)
                .arg(i)
                .arg(button->isEnabled() ? "enabled" : "disabled")
                .arg(degree);
        if (button->text() != QString::number(values[i]))
            return QStringLiteral("%1: coefficient %2 shows \"%3\", holds %4")
                .arg(entry.form)
                .arg(i)
                .arg(button->text())
                .arg(values[i]);
    }
    return {};
}

QString Walk::checkTransition(Form *from, Form *to)
{
    auto *circuitFrom = qobject_cast<CircuitWindow *>(from);
    auto *circuitTo = qobject_cast<CircuitWindow *>(to);

    if (secondary_) {
        if (from != secondary_ || to != pass_->window)
            return QStringLiteral("%1 went to %2, not back to %3")
                .arg(from->objectName(), to->objectName(), pass_->window->objectName());
        // Back from the dialog the cells show the contents set there; all
        // else comes back as it was left.
        const bool fromDialog = qobject_cast<InitialContentsDialog *>(from) != nullptr;
        const auto isCellContent = [&](const QString &line) {
            return std::ranges::any_of(pass_->circuit->contents, [&](const char *name) {
                return line.startsWith(QStringLiteral("QLabel %1 ").arg(QLatin1String(name)));
            });
        };
        const QStringList look = lookOf(to);
        for (qsizetype i = 0; i < look.size(); ++i) {
            if (fromDialog && i < leftLook_->size() && isCellContent(leftLook_->at(i)) && isCellContent(look[i]))
                continue;
            if (i >= leftLook_->size() || look[i] != leftLook_->at(i))
                return QStringLiteral("%1 came back changed: \"%2\", was \"%3\"")
                    .arg(to->objectName(), look[i], i < leftLook_->size() ? leftLook_->at(i) : QString());
        }
        // What the user set in the dialog is what the next run starts from.
        if (fromDialog) {
            unsigned init = 0;
            for (int cell = 1; cell <= 10; ++cell) {
                const QByteArray name = "Button" + QByteArray::number(cell);
                auto *toggle = program_->control<QAbstractButton>(from->objectName().toLatin1(), name.constData());
                if (toggle->isVisibleTo(from) != (cell <= pass_->problem.k))
                    return QStringLiteral("%1: %2 %3 for k = %4")
                        .arg(from->objectName(), name, toggle->isVisibleTo(from) ? "shown" : "hidden")
                        .arg(pass_->problem.k);
                if (toggle->text() == QLatin1String("1"))
                    init |= 1u << (cell - 1);
            }
            pass_->problem.init = init;
            if (QString failure = checkReplay(); !failure.isEmpty())
                return failure;
        }
        secondary_ = nullptr;
        leftLook_.reset();
        return {};
    }

    if (circuitTo && from->objectName() == QLatin1String("TForm7")) {
        const int k = degreeShown(Program::gEntry);
        const int n = degreeShown(Program::aEntry);
        pass_ = Pass{.window = circuitTo,
                     .circuit = circuitOf(circuitTo),
                     .problem = {.k = k,
                                 .g = polynomialShown(Program::gEntry, k),
                                 .n = n,
                                 .a = polynomialShown(Program::aEntry, n)},
                     .presses = 0};
        return {};
    }
    if (circuitFrom) {
        if (to->objectName() == QLatin1String("TForm1")) {
            pass_.reset(); // the exit item
            return {};
        }
        if (to->objectName() == QLatin1String("TForm7")) {
            // "Другая схема…" keeps the entries as they were entered.
            const gf2::Problem &p = pass_->problem;
            const int k = degreeShown(Program::gEntry);
            const int n = degreeShown(Program::aEntry);
            if (k != p.k || n != p.n || polynomialShown(Program::gEntry, k) != p.g
                || polynomialShown(Program::aEntry, n) != p.a)
                return QStringLiteral("after another circuit the entries show k=%1 g=%2 n=%3 a=%4, entered k=%5 "
                                      "g=%6 n=%7 a=%8")
                    .arg(k)
                    .arg(polynomialShown(Program::gEntry, k), 0, 2)
                    .arg(n)
                    .arg(polynomialShown(Program::aEntry, n), 0, 2)
                    .arg(p.k)
                    .arg(p.g, 0, 2)
                    .arg(p.n)
                    .arg(p.a, 0, 2);
            pass_.reset();
            return {};
        }
        leftLook_ = lookBefore_;
        secondary_ = to;
        return {};
    }
    return {};
}

QString Walk::checkProgress()
{
    if (!pass_)
        return {};
    Pass &pass = *pass_;
    const int k = pass.problem.k;
    // Refused once the run has begun, and while the exercise holds checks
    // of the run, which a new start keeps.
    const Exercise &record = pass.window->exercise();
    const bool allOnes = chosenItem_ && chosenItem_->iconText() == QStringLiteral("Единичные начальные условия")
                         && pass.presses == 0 && record.attempts().empty() && record.answers().empty();
    if (allOnes)
        pass.problem.init = (1u << k) - 1;
    const bool pressed = stepClicks_ != 0;
    const bool moved = pressed || takenBack_ != 0 || restarted_ || allOnes;
    if (std::exchange(restarted_, false))
        pass.presses = 0;
    pass.presses -= std::exchange(takenBack_, 0);
    pass.presses += std::exchange(stepClicks_, 0);
    if (moved) {
        if (QString failure = checkReplay(); !failure.isEmpty())
            return failure;
    }

    const gf2::Expected expected = expectedRun(pass.circuit->id, pass.problem);
    const char *window = pass.circuit->window;
    const bool stepEnabled = program_->control<QAbstractButton>(window, "Button1")->isEnabled();
    std::vector<int> b = program_->shownTerms(window, 0);
    std::vector<int> second = program_->shownTerms(window, 1);
    if (pass.presses < expected.presses) {
        if (!stepEnabled || !b.empty() || !second.empty())
            return QStringLiteral("after press %1 of %2, \"Шаг\" is %3 and %4 result shown")
                .arg(pass.presses)
                .arg(expected.presses)
                .arg(stepEnabled ? "enabled" : "disabled", b.empty() && second.empty() ? "no" : "a");
        return {};
    }
    if (pass.presses > expected.presses)
        return QStringLiteral("\"Шаг\" pressed %1 times, the run ends after %2")
            .arg(pass.presses)
            .arg(expected.presses);
    if (stepEnabled)
        return QStringLiteral("\"Шаг\" still enabled at the end of the run");

    // In the exercise the result waits for the student's, which is marked
    // as the exercise checked it.
    const Exercise &exercise = pass.window->exercise();
    if (exercise.answerDue()) {
        if (!b.empty() || !second.empty())
            return QStringLiteral("%1: the result shows before the student wrote theirs").arg(window);
        return {};
    }
    if (exercise.answer()) {
        const QString marks = program_->control<QLabel>(window, "answerMarks")->accessibleName();
        if (marks.contains(QStringLiteral("неверно")) == exercise.answer()->wholeRight())
            return QStringLiteral("%1: the answer reads \"%2\"").arg(window, marks);
    }

    std::vector<int> r;
    // The second line is r(x) where the circuit leaves one, more of b(x)
    // where not.
    if (CircuitRegistry::of(pass.circuit->id).leavesRemainder())
        r = second;
    else
        b.insert(b.end(), second.cbegin(), second.cend());
    std::vector<int> expectedR = gf2::exponents(expected.r);
    std::ranges::reverse(expectedR); // r(x) is shown lowest term first
    if (b != gf2::exponents(expected.b) || r != expectedR) {
        auto list = [](const std::vector<int> &terms) {
            QStringList text;
            for (int e : terms)
                text << QString::number(e);
            return text.join(QLatin1Char(' '));
        };
        const gf2::Problem &p = pass.problem;
        return QStringLiteral("%1, k=%2 g=%3 n=%4 a=%5 init=%6: shows b [%7] r [%8], expected b [%9] r [%10]")
            .arg(window)
            .arg(p.k)
            .arg(p.g, 0, 2)
            .arg(p.n)
            .arg(p.a, 0, 2)
            .arg(p.init, 0, 2)
            .arg(list(b), list(r), list(gf2::exponents(expected.b)), list(expectedR));
    }
    if (!pressed)
        return {};
    ++runsEnded_[QString::fromLatin1(window)];
    largestEnded_ = {std::max(largestEnded_.first, pass.problem.k), std::max(largestEnded_.second, pass.problem.n)};
    return {};
}

// The run where the window stands is the run a fresh engine, replayed to
// the same press on the same entries, reaches: the cells, the bits and the
// progress line the window shows, and the levels its cell views and its
// diagram show.
QString Walk::checkReplay() const
{
    const Pass &pass = *pass_;
    const gf2::Problem &p = pass.problem;
    SharedState state = entered(p);
    const std::unique_ptr<ClockedEngine> replayed = CircuitRegistry::of(pass.circuit->id).makeEngine(state);
    for (int press = 0; press < pass.presses; ++press)
        replayed->press();
    const ClockedEngine &engine = pass.window->engine();
    const char *window = pass.circuit->window;
    const QString where = QStringLiteral("%1 at press %2 (k=%3 g=%4 n=%5 a=%6 init=%7): ")
                              .arg(QLatin1String(window))
                              .arg(pass.presses)
                              .arg(p.k)
                              .arg(p.g, 0, 2)
                              .arg(p.n)
                              .arg(p.a, 0, 2)
                              .arg(p.init, 0, 2);

    // While a step is predicted, the cells and the output show the
    // prediction instead.
    const Exercise &exercise = pass.window->exercise();
    const std::optional<Exercise::StepBits> &prediction = exercise.prediction();
    QStringList shown, expected;
    for (int cell = 1; cell <= p.k; ++cell) {
        shown << program_->text(window, pass.circuit->contents[cell - 1]);
        // Before the first step the cells show the initial contents.
        const int content = pass.presses == 0 ? int(p.init >> (cell - 1) & 1) : replayed->content(cell);
        expected << QString::number(prediction ? prediction->cells[cell - 1] : content);
    }
    shown << program_->text(window, "Label32") << pass.window->view().display().outputLabel(p.k)->text();
    expected << QString::number(replayed->inputBit())
             << QString::number(prediction ? prediction->output : replayed->outputBit());
    if (shown != expected)
        return where + QStringLiteral("cells, input and output show %1, replayed %2")
                           .arg(shown.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));

    const int steps = expectedRun(pass.circuit->id, p).presses / 2;
    QString progress = QStringLiteral("Шаг %1 из %2").arg(replayed->stepCount()).arg(steps);
    if (pass.presses > 0)
        progress += QStringLiteral(", фаза %1").arg(replayed->phase());
    const QString progressShown = program_->text(window, "progressLabel");
    if (progressShown != progress)
        return where + QStringLiteral("the progress line reads \"%1\", replayed \"%2\"").arg(progressShown, progress);

    // A check compares with the run as replayed, and the score counts the
    // checks.
    if (const Exercise::Check *check = exercise.latest()) {
        std::vector<int> cells;
        for (int cell = 1; cell <= p.k; ++cell)
            cells.push_back(replayed->content(cell));
        if (check->made != Exercise::StepBits{.cells = cells, .output = replayed->outputBit()})
            return where + QStringLiteral("the check of step %1 differs from the replayed run").arg(check->step);
    }
    // A step counts with its first check; the checks of steps checked
    // before are retakes, shown beside the score where there are any.
    QString score = QStringLiteral("Верно: %1 из %2").arg(exercise.rightSteps()).arg(exercise.predictedSteps());
    if (const int retakes = int(exercise.attempts().size()) - exercise.predictedSteps(); retakes > 0)
        score += QStringLiteral(" (повторов: %1)").arg(retakes);
    auto *scoreLabel = program_->control<QLabel>(window, CircuitWindow::kScoreLabel);
    if (scoreLabel->isVisibleTo(pass.window) && (scoreLabel->text() != score || scoreLabel->accessibleName() != score))
        return where + QStringLiteral("the score reads \"%1\", counted \"%2\"").arg(scoreLabel->text(), score);

    const SignalHistory &h = engine.history();
    const SignalHistory &r = replayed->history();
    if (h.count() != r.count())
        return where + QStringLiteral("the diagram has %1 columns, replayed %2").arg(h.count()).arg(r.count());
    for (int entry = 1; entry <= r.count(); ++entry) {
        bool same = h.g1(entry) == r.g1(entry) && h.g2(entry) == r.g2(entry);
        for (int cell = 1; cell <= p.k; ++cell)
            same = same && h.tt1(cell, entry) == r.tt1(cell, entry) && h.tt2(cell, entry) == r.tt2(cell, entry);
        if (!same)
            return where + QStringLiteral("column %1 of the diagram differs from the replayed run").arg(entry);
    }
    for (int cell = 1; cell <= p.k; ++cell) {
        const CellView view = engine.cellView(cell);
        const CellView again = replayed->cellView(cell);
        for (int signal = 0; signal < CellView::kSignals; ++signal) {
            if (view.level(CellSignal(signal)) != again.level(CellSignal(signal)))
                return where + QStringLiteral("the view of cell %1 shows signal %2 unlike the replayed run")
                                   .arg(cell)
                                   .arg(signal);
        }
    }
    return {};
}

// "Шаг" holds the focus of a circuit window whenever it can take it.
QString Walk::checkFocus(Form *window) const
{
    if (!qobject_cast<CircuitWindow *>(window))
        return {};
    auto *step = program_->control<QWidget>(window->objectName().toLatin1(), "Button1");
    if (!step->isEnabled() || window->focusWidget() == step)
        return {};
    return QStringLiteral("%1: the focus is on %2, not on \"Шаг\"")
        .arg(window->objectName(), window->focusWidget() ? describe(window->focusWidget()) : QStringLiteral("nothing"));
}

void Walk::remember(const QString &action)
{
    remembered_.push_back(action.toStdString());
    if (remembered_.size() > kRemembered)
        remembered_.pop_front();
}

std::string Walk::lastActions() const
{
    std::string text = "monkey: seed " + std::to_string(seed_) + " (LSC_MONKEY_SEED), last actions:\n";
    for (const std::string &a : remembered_)
        text += "  " + a + '\n';
    return text;
}

QString Walk::report(const QString &failure) const
{
    return QStringLiteral("action %1: %2\n%3").arg(action_).arg(failure, QString::fromStdString(lastActions()));
}

QString Walk::statistics() const
{
    auto counts = [](const std::map<QString, int> &perWindow) {
        QStringList text;
        for (const auto &[window, count] : perWindow)
            text << QStringLiteral("%1 %2").arg(window).arg(count);
        return text.join(QStringLiteral(", "));
    };
    return QStringLiteral("seed %1: %2 actions in %3 starts; actions per window: %4; runs to the end: %5, "
                          "largest k %6, n %7; keys typed: %8; run controls used: %9; questions before "
                          "leaving, by answer: %10")
        .arg(seed_)
        .arg(actions_)
        .arg(starts_)
        .arg(counts(actionsIn_), counts(runsEnded_))
        .arg(largestEnded_.first)
        .arg(largestEnded_.second)
        .arg(counts(keysTyped_), counts(runControlsUsed_), counts(questions_));
}

// The walk under way, for a report when a sanitizer ends the process.
const Walk *g_walk = nullptr;

[[maybe_unused]] void printLastActions()
{
    if (g_walk)
        std::fputs(g_walk->lastActions().c_str(), stderr);
}

} // namespace

class Monkey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void walk();
};

void Monkey::initTestCase()
{
    g_testHandler = qInstallMessageHandler(&watchWarnings);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(&printLastActions);
#endif
}

void Monkey::walk()
{
    bool given = false;
    const std::uint64_t seed = qEnvironmentVariable("LSC_MONKEY_SEED").toULongLong(&given);
    const int actions = qEnvironmentVariableIsSet("LSC_MONKEY_ACTIONS")
                            ? qEnvironmentVariableIntValue("LSC_MONKEY_ACTIONS")
                            : 10000;
    Walk walk(given ? seed : 1, actions);
    // Named first, so that even a crash that prints nothing else can be
    // replayed.
    qInfo().noquote() << QStringLiteral("seed %1, %2 actions").arg(given ? seed : 1).arg(actions);
    g_walk = &walk;
    const QString failure = walk.run();
    g_walk = nullptr;
    qInfo().noquote() << walk.statistics();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_MAIN(Monkey)
#include "tst_monkey.moc"
