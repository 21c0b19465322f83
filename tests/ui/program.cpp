#include "program.h"

#include <QAction>
#include <QLabel>
#include <QTest>

Program::Program()
    : windows_(startProgram())
    , previousHook_(MessageBox::setHook([this](const QString &text) { messages << text; }))
{
}

Program::~Program()
{
    MessageBox::setHook(previousHook_);
}

Form *Program::form(const char *name) const
{
    Form *f = windows_->form(QString::fromLatin1(name));
    if (!f)
        qFatal("no window %s", name);
    return f;
}

QStringList Program::visible() const
{
    QStringList names;
    for (Form *f : windows_->madeForms()) {
        if (f->isVisible())
            names << f->objectName();
    }
    return names;
}

void Program::click(const char *formName, const char *name)
{
    auto *w = control<QWidget>(formName, name);
    QVERIFY2(w, name);
    QVERIFY2(w->isEnabled(), name);
    QVERIFY2(w->isVisible(), name);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void Program::choose(const char *formName, const char *item)
{
    auto *action = control<QAction>(formName, item);
    QVERIFY2(action, item);
    QVERIFY2(action->isEnabled(), item);
    action->trigger();
}

const Program::EntryWindow Program::gEntry = {
    .form = "TForm1",
    .labels = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10",
               "Label12"},
    .buttons = {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8", "Button9",
                "Button10", "Button22"},
};

const Program::EntryWindow Program::aEntry = {
    .form = "TForm2",
    .labels = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10",
               "Label11"},
    .buttons = {"Button1", "Button3", "Button5", "Button7", "Button9", "Button11", "Button13", "Button15", "Button17",
                "Button19", "Button21"},
};

std::vector<int> Program::shownTerms(const char *circuit, int line) const
{
    // The line of X letters, and its exponent labels in the order of the
    // terms they show.
    const struct {
        const char *text;
        std::array<const char *, 11> exponents;
    } lines[] = {
        {"Label37", {"label48", "label38", "Label39", "Label40", "Label41", "Label42", "Label43", "Label44", "Label45",
                     "Label46", "Label47"}},
        {"Label54", {"Label61", "Label55", "Label53", "Label52", "Label51", "Label50", "Label56", "Label57", "Label58",
                     "Label59", "Label60"}},
    };
    Form *window = form(circuit);
    std::vector<int> terms;
    if (!control<QLabel>(circuit, lines[line].text)->isVisibleTo(window))
        return terms;
    for (const char *name : lines[line].exponents) {
        auto *exponent = control<QLabel>(circuit, name);
        if (exponent->isVisibleTo(window))
            terms.push_back(exponent->text().toInt());
    }
    return terms;
}

void Program::enter(int k, unsigned g, int n, unsigned a)
{
    click("TForm24", "BitBtn1");
    enterPolynomials(k, g, n, a);
}

void Program::enterPolynomials(int k, unsigned g, int n, unsigned a)
{
    for (int i = 0; i < k; ++i)
        click("TForm1", "BitBtn2");
    for (int i = 0; i <= 10; ++i) {
        if (g >> i & 1)
            click("TForm1", gEntry.buttons[i]);
    }
    click("TForm1", "Button21");
    for (int i = 0; i < n; ++i)
        click("TForm2", "BitBtn2");
    for (int i = 0; i <= 10; ++i) {
        if (a >> i & 1)
            click("TForm2", aEntry.buttons[i]);
    }
    click("TForm2", "Button23");
}

void Program::openCircuit(const char *radioButton, int k, unsigned g, int n, unsigned a)
{
    enter(k, g, n, a);
    click("TForm7", radioButton);
    click("TForm7", "Button2");
}
