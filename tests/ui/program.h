#pragma once

// Drives the real window set, created as at start-up, the way a user would:
// clicks on buttons, menu items that are checked to be enabled first, and
// messages caught before any modal box can wait for a click.

#include "shell/windowset.h"
#include "widgets/form.h"
#include "widgets/messagebox.h"

#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QWidget;

class Program {
public:
    Program();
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

    // A left click on a control of a window: a button, a cell panel or the
    // label on one. Fails the test where there is none, or where it is
    // hidden or disabled.
    void click(const char *form, const char *control);
    // Presses "Шаг" of a circuit window.
    void press(const char *circuit) { click(circuit, "Button1"); }
    // Chooses a menu item of a window, which must be enabled.
    void choose(const char *form, const char *item);

    // The designed names of an entry window's controls for the
    // coefficients 0..10; its degree display is Panel1.
    struct EntryWindow {
        const char *form;
        std::array<const char *, 11> labels;
        std::array<const char *, 11> buttons;
    };
    static const EntryWindow gEntry;
    static const EntryWindow aEntry;

    // The exponents a circuit window shows on the first (0) or second (1)
    // line of its result, in the order shown; none while the line is
    // hidden. The second line is the remainder r(x) of the division and the
    // continuation of b(x) in the multiplications.
    std::vector<int> shownTerms(const char *circuit, int line) const;

    // From the start window through both entry windows to the operation
    // choice, entering g(x) and a(x) as bit masks (bit i: x^i).
    void enter(int k, unsigned g, int n, unsigned a);
    // The same from the g(x) entry window, where an exit item leaves the
    // user with both entries cleared.
    void enterPolynomials(int k, unsigned g, int n, unsigned a);
    // enter(), then the circuit chosen by its radio button and accepted.
    void openCircuit(const char *radioButton, int k, unsigned g, int n, unsigned a);

    QStringList messages;

private:
    std::unique_ptr<WindowSet> windows_;
    MessageBox::Hook previousHook_;
};
