#include "program.h"

#include <QAction>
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
    for (Form *f : windows_->forms()) {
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

namespace {

// The coefficient buttons of g0..g10 and a0..a10.
const char *const kGButtons[] = {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6",
                                 "Button7", "Button8", "Button9", "Button10", "Button22"};
const char *const kAButtons[] = {"Button1",  "Button3",  "Button5",  "Button7",  "Button9", "Button11",
                                 "Button13", "Button15", "Button17", "Button19", "Button21"};

} // namespace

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
            click("TForm1", kGButtons[i]);
    }
    click("TForm1", "Button21");
    for (int i = 0; i < n; ++i)
        click("TForm2", "BitBtn2");
    for (int i = 0; i <= 10; ++i) {
        if (a >> i & 1)
            click("TForm2", kAButtons[i]);
    }
    click("TForm2", "Button23");
}

void Program::openCircuit(const char *radioButton, int k, unsigned g, int n, unsigned a)
{
    enter(k, g, n, a);
    click("TForm7", radioButton);
    click("TForm7", "Button2");
}
