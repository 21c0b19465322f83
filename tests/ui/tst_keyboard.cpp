// The program driven from the keyboard: "Шаг" holds the focus in every
// circuit window, so Space or Enter steps the circuit, and every menu entry
// has an Alt accelerator of its own without a change to what it reads, on
// the Russian layout and on a Latin one.

#include "common/circuitwindow.h"
#include "core/clockedengine.h"
#include "namedcircuits.h"
#include "program.h"
#include "widgets/returnform.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>


namespace {

constexpr unsigned kG = 0b1011;  // x^3 + x + 1
constexpr unsigned kA = 0b10010; // x^4 + x: the first step feeds 1

const char *const kWindows[] = {"TForm24", "TForm1",  "TForm2",  "TForm3",  "TForm4",  "TForm5",  "Tform6",
                                "TForm7",  "TForm8",  "TForm9",  "TForm10", "TForm11", "TForm12", "TForm13",
                                "TForm14", "TForm15", "TForm16", "TForm17", "TForm18", "TForm19", "TForm20",
                                "TForm21", "TForm22", "TForm23", "TForm25", "TForm26", "TForm27"};

int presses(Program &p, const char *window)
{
    return static_cast<CircuitWindow *>(p.form(window))->engine().pressCount();
}

// The widget that takes the keys typed now. The offscreen platform does not
// always tell the application that a window shown again is active, as a
// window manager would; the window's focus widget is what takes the keys
// once it is.
QWidget *keyTarget(Program &p, const char *window)
{
    Form *form = p.form(window);
    if (!QTest::qWaitForWindowActive(form))
        qFatal("%s was not shown", window);
    if (form->isActiveWindow() && QApplication::focusWidget() != form->focusWidget())
        qFatal("%s is active without its focus widget", window);
    return form->focusWidget() != nullptr ? form->focusWidget() : form;
}

// The window, once it has become the active one, for its shortcuts.
QWidget *activated(Program &p, const char *window)
{
    Form *form = p.form(window);
    if (!QTest::qWaitForWindowActive(form) || !form->isActiveWindow())
        qFatal("%s did not become active", window);
    return form;
}

// Space typed in the window: "Шаг" has the focus and takes it as the given
// press.
void spaceOnStep(Program &p, const char *window, int press)
{
    QWidget *target = keyTarget(p, window);
    QCOMPARE(target, p.control<QWidget>(window, "Button1"));
    QTest::keyClick(target, Qt::Key_Space);
    QCOMPARE(presses(p, window), press);
}

// A key as one layout or another reports it: its key code and the text it
// types.
struct Key {
    Qt::Key key;
    QString text;
};

// A Cyrillic letter typed on a Russian layout: the key is the capital
// letter, the text the letter as typed. On a Latin layout, a key and its
// letter; the menus' letters are on the keys that carry them on the Russian
// layout ("Д" on L).
Key russian(QChar letter)
{
    return {Qt::Key(letter.toUpper().unicode()), QString(letter.toLower())};
}

Key latin(Qt::Key key)
{
    return {key, QString(QChar(key).toLower())};
}

void typeKey(QWidget *target, const Key &key, Qt::KeyboardModifiers modifiers)
{
    QTest::sendKeyEvent(QTest::Click, target, key.key, key.text, modifiers);
}

// Text typed letter by letter, and keys named as a key sequence spells them
// ("Down", "Shift+Tab"), each to what has the keyboard in the window then.
void typeText(Program &p, const char *window, const QString &text)
{
    for (const QChar letter : text)
        typeKey(keyTarget(p, window), {Qt::Key(letter.toUpper().unicode()), QString(letter)}, Qt::NoModifier);
}

void typeKeys(Program &p, const char *window, const QStringList &keys)
{
    for (const QString &key : keys) {
        const QKeyCombination typed = QKeySequence(key)[0];
        QTest::keyClick(keyTarget(p, window), typed.key(), typed.keyboardModifiers());
    }
}

} // namespace

Q_DECLARE_METATYPE(Key)

class Keyboard : public QObject {
    Q_OBJECT

private slots:
    void circuits_data();
    void keysPressStep_data();
    void keysPressStep();
    void clicksLeaveTheFocusOnStep_data();
    void clicksLeaveTheFocusOnStep();
    void stepHasTheFocusBackFromACellView_data() { circuits_data(); }
    void stepHasTheFocusBackFromACellView();
    void stepHasTheFocusOnTheNextPass_data() { circuits_data(); }
    void stepHasTheFocusOnTheNextPass();
    void menuCaptions_data();
    void menuCaptions();
    void acceleratorsAreUniquePerMenu();
    void altChoosesTheItem_data();
    void altChoosesTheItem();
    void altReachesTheMenuFromTheTypedLine_data();
    void altReachesTheMenuFromTheTypedLine();
    void altOpensASubmenuAndChoosesInIt_data();
    void altOpensASubmenuAndChoosesInIt();
    void altReleasedThenTheLetterOpensTheMenu_data() { altOpensASubmenuAndChoosesInIt_data(); }
    void altReleasedThenTheLetterOpensTheMenu();
    void underlinesShowOnceAltIsHeld();
    void focusRectangleShowsBeforeAlt();
    void commandKeysOnEveryDesktop_data();
    void commandKeysOnEveryDesktop();
    void taskByKeyboardAlone();
    void choiceByKeyboard_data();
    void choiceByKeyboard();
};

void Keyboard::circuits_data()
{
    Program::addCircuitRows();
}

void Keyboard::keysPressStep_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const Program::Circuit &c : Program::circuits()) {
        const QByteArray w = c.name;
        QTest::newRow(w + ": Space") << c << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow(w + ": Return") << c << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow(w + ": keypad Enter") << c << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
}

void Keyboard::keysPressStep()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Program p;
    p.openCircuit(circuit, 3, kG, 4, kA);
    QWidget *target = keyTarget(p, circuit.window);
    QCOMPARE(target, p.control<QWidget>(circuit.window, "Button1"));

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(presses(p, circuit.window), 1);
    QCOMPARE(p.text(circuit.window, "Label32"), "1");
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(presses(p, circuit.window), 2);
}

void Keyboard::clicksLeaveTheFocusOnStep_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<QString>("clicked"); // a control, or empty for the background
    for (const Program::Circuit &c : Program::circuits()) {
        const QByteArray w = c.name;
        QTest::newRow(w + ": cell panel") << c << "Panel1";
        QTest::newRow(w + ": content label of a cell") << c << "Label13";
        QTest::newRow(w + ": background") << c << QString();
    }
}

void Keyboard::clicksLeaveTheFocusOnStep()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(QString, clicked);
    Program p;
    p.openCircuit(circuit, 3, kG, 4, kA);
    keyTarget(p, circuit.window);

    // Before the first press a click on a cell opens nothing.
    if (clicked.isEmpty()) {
        QWidget *client = p.form(circuit.window)->client();
        QWidget *under = client->childAt(circuit.background);
        QVERIFY(under != nullptr);
        QCOMPARE(under->metaObject()->className(), "Drawing");
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(client, circuit.background));
    } else {
        p.click(circuit.window, clicked.toLatin1().constData());
    }
    QCOMPARE(p.visible(), QStringList{circuit.window});
    spaceOnStep(p, circuit.window, 1);
}

void Keyboard::stepHasTheFocusBackFromACellView()
{
    QFETCH(Program::Circuit, circuit);
    Program p;
    p.openCircuit(circuit, 3, kG, 4, kA);
    QTest::keyClick(keyTarget(p, circuit.window), Qt::Key_Space);
    p.click(circuit.window, "Panel2");
    const QStringList shown = p.visible();
    QCOMPARE(shown.size(), 1);
    auto *view = qobject_cast<ReturnForm *>(p.form(shown.front().toLatin1().constData()));
    QVERIFY(view != nullptr);
    view->returnItem()->trigger();

    QCOMPARE(p.visible(), QStringList{circuit.window});
    spaceOnStep(p, circuit.window, 2);
}

void Keyboard::stepHasTheFocusOnTheNextPass()
{
    // At the end of a run "Шаг" is disabled and loses the focus; the next
    // run gives it back.
    QFETCH(Program::Circuit, circuit);
    Program p;
    p.openCircuit(circuit, 1, 0b11, 0, 0b1);
    auto *step = p.control<QPushButton>(circuit.window, "Button1");
    for (int i = 0; i < 50 && step->isEnabled(); ++i)
        QTest::keyClick(keyTarget(p, circuit.window), Qt::Key_Space);
    QVERIFY(!step->isEnabled());

    p.choose(circuit.window, circuit.menu.exit);
    p.enterPolynomials(3, kG, 4, kA);
    p.click("TForm7", circuit.radio);
    p.click("TForm7", "Button2");
    spaceOnStep(p, circuit.window, 1);
}

// The captions as the menus hold them: the designed text with an ampersand
// before the accelerator's letter. Entries of a submenu follow their menu in
// brackets.
void Keyboard::menuCaptions_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("captions");
    // Separators, without a caption, part the initial contents from the run
    // controls and these from the exercise, and the report from the task.
    const QStringList circuit = {"&Диаграмма",
                                 "&Режимы",
                                 "[&Единичные начальные условия",
                                 "&Ненулевые начальные условия",
                                 "",
                                 "&Шаг назад",
                                 "Начать &заново",
                                 "&До конца",
                                 "Другая &схема…",
                                 "",
                                 "&Проверь себя]",
                                 "&Отчёт",
                                 "[&Сохранить в PDF…",
                                 "&Печать…",
                                 "",
                                 "Сохранить &задание…]",
                                 "&Справка",
                                 "&Выход"};
    QTest::newRow("division") << "Tform6" << circuit;
    QTest::newRow("multiplication 1") << "TForm4" << circuit;
    QTest::newRow("multiplication 2") << "TForm3" << circuit;
    QTest::newRow("g(x) entry") << "TForm1" << QStringList{"&Справка", "&Открыть задание…"};
    QTest::newRow("a(x) entry") << "TForm2" << QStringList{"&Справка", "&Открыть задание…"};
    QTest::newRow("division cell") << "TForm12" << QStringList{"&Показать принципиальную схему"};
    QTest::newRow("two blanks") << "TForm5" << QStringList{"&Показать принципиальную  схему"};
    QTest::newRow("item G1") << "TForm8" << QStringList{"&Показать принципиальную схему"};
    QTest::newRow("diagram") << "TForm17" << QStringList{"&Паказать принципиальную схему"};
    QTest::newRow("help") << "TForm21" << QStringList{"&Убрать справку"};
    QTest::newRow("initial contents") << "TForm26" << QStringList{"&Принять"};
}

void Keyboard::menuCaptions()
{
    QFETCH(QString, window);
    QFETCH(QStringList, captions);
    Program p;
    QStringList held;
    for (const QAction *item : p.form(window.toLatin1().constData())->menuBar()->actions()) {
        held << item->text();
        if (item->menu() != nullptr) {
            QStringList inner;
            for (const QAction *entry : item->menu()->actions())
                inner << entry->text();
            inner.front().prepend(QLatin1Char('['));
            inner.back().append(QLatin1Char(']'));
            held << inner;
        }
    }
    QCOMPARE(held, captions);
}

void Keyboard::acceleratorsAreUniquePerMenu()
{
    Program p;
    for (const char *name : kWindows) {
        Form *window = p.form(name);
        if (window->menuWidget() == nullptr)
            continue;
        QList<QList<QAction *>> menus = {window->menuBar()->actions()};
        for (const QAction *item : window->menuBar()->actions()) {
            if (item->menu() != nullptr)
                menus << item->menu()->actions();
        }
        for (const QList<QAction *> &items : menus) {
            // The keys that choose the entries with Alt.
            QList<QKeySequence> keys;
            for (const QAction *item : items) {
                if (item->isSeparator())
                    continue;
                const QString where = QStringLiteral("%1: %2").arg(QLatin1String(name), item->text());
                const QKeySequence key = QKeySequence::mnemonic(item->text());
                QVERIFY2(!key.isEmpty(), qPrintable(where));
                QVERIFY2(!keys.contains(key), qPrintable(where));
                keys << key;
            }
        }
    }
}

// Alt with a menu's letter on the Russian layout, and with the key that
// carries it there on a Latin layout, which some desktops report with the
// Russian letter as its text.
void Keyboard::altChoosesTheItem_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<int>("presses");
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("opened");
    const struct {
        const char *name;
        const Program::Circuit &circuit;
        int presses;
        char16_t letter;
        Qt::Key latinKey;
        const char *opened;
    } items[] = {
        {"division: diagram", Circuits::division(), 1, u'д', Qt::Key_L, "TForm14"},
        {"division: diagram before the run", Circuits::division(), 0, u'д', Qt::Key_L, "Tform6"},
        {"multiplication 1: help", Circuits::mult1(), 0, u'с', Qt::Key_C, "TForm23"},
        {"multiplication 2: exit", Circuits::mult2(), 2, u'в', Qt::Key_D, "TForm1"},
    };
    for (const auto &item : items) {
        const QChar letter(item.letter);
        QTest::addRow("%s, Russian layout", item.name)
            << item.circuit << item.presses << russian(letter) << QString(item.opened);
        QTest::addRow("%s, Latin layout", item.name)
            << item.circuit << item.presses << latin(item.latinKey) << QString(item.opened);
        QTest::addRow("%s, Latin key with the Russian letter", item.name)
            << item.circuit << item.presses << Key{item.latinKey, QString(letter)} << QString(item.opened);
    }
    // Й is on Q, and no menu has it; nor has any menu the Latin letter.
    QTest::newRow("a key of no menu") << Circuits::division() << 1 << latin(Qt::Key_Q) << QString("Tform6");
}

void Keyboard::altChoosesTheItem()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(int, presses);
    QFETCH(Key, key);
    QFETCH(QString, opened);
    Program p;
    p.openCircuit(circuit, 3, kG, 4, kA);
    p.press(circuit.window, presses);
    typeKey(keyTarget(p, circuit.window), key, Qt::AltModifier);
    QCOMPARE(p.visible(), QStringList{opened});
}

// The typed line of an entry window has the keyboard as the window shows;
// Alt with the letter of "Справка" still opens the help from there, on
// either layout, and types nothing on the line.
void Keyboard::altReachesTheMenuFromTheTypedLine_data()
{
    QTest::addColumn<Key>("key");
    QTest::newRow("Russian layout") << russian(u'с');
    QTest::newRow("Latin layout") << latin(Qt::Key_C);
    QTest::newRow("Latin key with the Russian letter") << Key{Qt::Key_C, QStringLiteral("с")};
}

void Keyboard::altReachesTheMenuFromTheTypedLine()
{
    QFETCH(Key, key);
    Program p;
    p.click("TForm24", "BitBtn1");
    QWidget *line = keyTarget(p, "TForm1");
    QCOMPARE(line, p.control<QWidget>("TForm1", Program::gEntry.line));
    typeKey(line, key, Qt::AltModifier);
    QCOMPARE(p.visible(), QStringList{"TForm19"});
    QCOMPARE(p.control<QLineEdit>("TForm1", Program::gEntry.line)->text(), QString());
}

// Alt with the letter of "Режимы" opens the menu, and the letter of
// "Ненулевые начальные условия" chooses in it, on either layout.
void Keyboard::altOpensASubmenuAndChoosesInIt_data()
{
    QTest::addColumn<Key>("menu");
    QTest::addColumn<Key>("item");
    QTest::newRow("Russian layout") << russian(u'р') << russian(u'н');
    QTest::newRow("Latin layout") << latin(Qt::Key_H) << latin(Qt::Key_Y);
}

void Keyboard::altOpensASubmenuAndChoosesInIt()
{
    QFETCH(Key, menu);
    QFETCH(Key, item);
    Program p;
    p.openCircuit(Circuits::division(), 3, kG, 4, kA);
    typeKey(keyTarget(p, "Tform6"), menu, Qt::AltModifier);
    auto *modes = p.control<QMenu>("Tform6", Circuits::division().menu.modes);
    QTRY_VERIFY(modes->isVisible());
    typeKey(modes, item, Qt::NoModifier);
    QTRY_COMPARE(p.visible(), QStringList{"TForm27"});
}

// Alt pressed and let go hands the keyboard to the menu bar, where the
// letter alone opens the menu.
void Keyboard::altReleasedThenTheLetterOpensTheMenu()
{
    QFETCH(Key, menu);
    Program p;
    p.openCircuit(Circuits::division(), 3, kG, 4, kA);
    QWidget *target = keyTarget(p, "Tform6");
    QTest::keyClick(target, Qt::Key_Alt);
    QWidget *menuBar = p.form("Tform6")->menuWidget();
    QTRY_VERIFY(menuBar->hasFocus());
    typeKey(menuBar, menu, Qt::NoModifier);
    QTRY_VERIFY(p.control<QMenu>("Tform6", Circuits::division().menu.modes)->isVisible());
}

// A user of the mouse sees the menus as designed; the accelerator letters
// are underlined from the first time Alt is held.
void Keyboard::underlinesShowOnceAltIsHeld()
{
    Program p;
    p.openCircuit(Circuits::division(), 3, kG, 4, kA);
    QWidget *menuBar = p.form("Tform6")->menuWidget();
    const QImage mouseUser = menuBar->grab().toImage();
    QCOMPARE(menuBar->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, menuBar), 0);

    QTest::keyPress(activated(p, "Tform6"), Qt::Key_Alt);
    QCOMPARE(menuBar->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, menuBar), 1);
    QVERIFY(menuBar->grab().toImage() != mouseUser);
    QTest::keyRelease(activated(p, "Tform6"), Qt::Key_Alt);
    QCOMPARE(menuBar->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, menuBar), 1);
}

// Hiding the letters must not hide where the focus is: "Шаг" shows its
// focus rectangle from the start.
void Keyboard::focusRectangleShowsBeforeAlt()
{
    Program p;
    p.openCircuit(Circuits::division(), 3, kG, 4, kA);
    activated(p, "Tform6");
    auto *step = p.control<QWidget>("Tform6", "Button1");
    QVERIFY(step->hasFocus());
    const QImage focused = step->grab().toImage();
    step->clearFocus();
    QVERIFY(step->grab().toImage() != focused);
}

// The keys the menus show and the README promises, on a desktop whose
// theme binds no key to Save As (the generic one, which CTest gives this
// test): each item shows its key, and the key does what the item does.
void Keyboard::commandKeysOnEveryDesktop_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("asked");
    for (const Program::Circuit &c : Program::circuits()) {
        const QByteArray w = c.name;
        QTest::newRow(w + ": save the report") << c.window << "reportSave" << "Ctrl+S" << "student  / ";
        QTest::newRow(w + ": print the report") << c.window << "reportPrint" << "Ctrl+P" << "student  / ";
        QTest::newRow(w + ": save the task") << c.window << "saveTask" << "Ctrl+Shift+S" << "save task ";
    }
    QTest::newRow("g(x) entry: open a task") << "TForm1" << "openTask" << "Ctrl+O" << "open task";
    QTest::newRow("a(x) entry: open a task") << "TForm2" << "openTask" << "Ctrl+O" << "open task";
}

void Keyboard::commandKeysOnEveryDesktop()
{
    QFETCH(QString, window);
    QFETCH(QString, item);
    QFETCH(QString, keys);
    QFETCH(QString, asked);
    QVERIFY2(QKeySequence::keyBindings(QKeySequence::SaveAs).isEmpty(),
             "the platform theme binds Save As itself; run the test with QT_QPA_PLATFORMTHEME empty");
    Program p;
    const QByteArray name = window.toLatin1();
    if (name == "TForm1" || name == "TForm2") {
        p.enter(3, kG, 4, kA);
        p.click("TForm7", "Button1");
        if (name == "TForm1")
            p.click("TForm2", "Button2");
    } else {
        p.openCircuit(Program::circuitOf(window), 3, kG, 4, kA);
        p.press(name);
    }
    auto *action = p.control<QAction>(name, item.toLatin1());
    QVERIFY(action != nullptr);
    QCOMPARE(action->shortcut().toString(QKeySequence::NativeText), keys);

    const QKeyCombination typed = QKeySequence(keys)[0];
    QTest::keyClick(activated(p, name), typed.key(), typed.keyboardModifiers());
    QCOMPARE(p.prompts.size(), 1);
    QVERIFY2(p.prompts.front().startsWith(asked), qPrintable(p.prompts.front()));
}

// g(x) typed, Enter, a(x) typed, Enter, the circuit chosen with the
// arrows, Enter: the circuit window, its first step on Space.
void Keyboard::taskByKeyboardAlone()
{
    Program p;
    p.click("TForm24", "BitBtn1");
    typeText(p, "TForm1", "x^3 + x + 1");
    typeKeys(p, "TForm1", {"Return"});
    QCOMPARE(p.visible(), QStringList{"TForm2"});
    typeText(p, "TForm2", QStringLiteral("х4 + х"));
    typeKeys(p, "TForm2", {"Return"});
    QCOMPARE(p.visible(), QStringList{"TForm7"});
    typeKeys(p, "TForm7", {"Down", "Down", "Return"});

    QCOMPARE(p.visible(), QStringList{"Tform6"});
    QVERIFY(p.messages.isEmpty());
    QCOMPARE(p.state().k, 3);
    QCOMPARE(p.state().n, 4);
    QVERIFY(p.state().g == (SharedState::Coefficients{1, 1, 0, 1}));
    QVERIFY(p.state().a == (SharedState::Coefficients{0, 1, 0, 0, 1}));
    spaceOnStep(p, "Tform6", 1);
}

// The operation choice from the keyboard: the arrows move between the
// circuits, choosing once one is chosen; Enter takes the circuit they are
// on, or presses the button Tab moved to; a circuit the choice refuses is
// refused with its message, as "Принять" refuses it.
void Keyboard::choiceByKeyboard_data()
{
    QTest::addColumn<unsigned>("g"); // of degree 3
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    QTest::newRow("Enter on the first") << kG << QStringList{"Return"} << "TForm4" << none;
    QTest::newRow("moved to the second") << kG << QStringList{"Down", "Enter"} << "TForm3" << none;
    QTest::newRow("moved to the third") << kG << QStringList{"Down", "Down", "Return"} << "Tform6" << none;
    QTest::newRow("moved there and back") << kG << QStringList{"Down", "Down", "Up", "Return"} << "TForm3" << none;
    QTest::newRow("chosen with Space, then moved") << kG << QStringList{"Space", "Down", "Return"} << "TForm3"
                                                   << none;
    QTest::newRow("chosen with Space, then moved on")
        << kG << QStringList{"Space", "Down", "Down", "Return"} << "Tform6" << none;
    QTest::newRow("Tab to \"Вернуться\"") << kG << QStringList{"Shift+Tab", "Return"} << "TForm2" << none;
    QTest::newRow("division refused")
        << 0b0111u << QStringList{"Down", "Down", "Return"} << "TForm1"
        << QStringList{"Последний коэффициент многочлена g(x), должен быть установлен в 1"};
}

void Keyboard::choiceByKeyboard()
{
    QFETCH(unsigned, g);
    QFETCH(QStringList, keys);
    QFETCH(QString, opened);
    QFETCH(QStringList, messages);
    Program p;
    p.enter(3, g, 4, kA);
    typeKeys(p, "TForm7", keys);
    QCOMPARE(p.visible(), QStringList{opened});
    QCOMPARE(p.messages, messages);
}

QTEST_MAIN(Keyboard)
#include "tst_keyboard.moc"
