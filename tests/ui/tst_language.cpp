// The language: Russian for a Russian locale and English for every other,
// the choice in the start window remembered and every window made anew in
// it, and in English no window, menu or control left in Russian or
// clipped.

#include "files/settingsfile.h"
#include "filesystems.h"
#include "language/language.h"
#include "namedcircuits.h"
#include "program.h"
#include "shell/session.h"
#include "widgets/messagebox.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <sys/stat.h>

namespace {

// Tests which language the program picks, whether its English windows are free of Russian and of
// clipped captions, and whether a choice made in the start window lasts. The window sweep opens
// each form, then each circuit part way and at its end, and hands every one to a single checker,
// which gathers faults as strings. Only after the last window does the test print them and fail,
// so one run reports every fault. The last test drives the real combo box with a key press and
// then looks its windows up again, because the switch replaces them.
constexpr unsigned kG = 0b1011;  // x^3 + x + 1
constexpr unsigned kA = 0b10010; // x^4 + x

bool hasCyrillic(const QString &text)
{
    // Tests for the Unicode Cyrillic block, U+0400 to U+04FF, so one such letter in an otherwise
    // English text is enough. Empty text gives false.
    return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}

// What a rich text reads as, without its tags.
QString plain(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QString withoutMnemonic(QString text)
{
    // Removes an ampersand unless another follows it, so "&File" becomes "File" and the escaped "A
    // && B" becomes "A & B", as drawn on screen.
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// Every text the window shows or speaks that is still Russian, and every
// caption that does not fit its control, each with where it is.
class EnglishCheck {
public:
    void check(const Form *window)
    {
        // Set anew for each window, while faults_ keeps growing from one call to the next.
        where_ = window->objectName();
        text(QStringLiteral("title"), window->windowTitle());
        // Asked first because menuBar() creates an empty menu bar in a window that has none.
        if (window->menuWidget() != nullptr) {
            for (QAction *item : window->menuBar()->actions())
                action(item);
        }
        for (const QWidget *widget : window->findChildren<QWidget *>()) {
            // Judges visibility relative to the window, so children count even while the window
            // itself is hidden, and those explicitly hidden are passed over.
            if (widget->isVisibleTo(window))
                control(widget);
        }
    }

    const QStringList &faults() const { return faults_; }

private:
    void text(const QString &what, const QString &shown)
    {
        // The three arguments go in at once, so a "%1" within the shown text is not taken for a
        // placeholder.
        if (hasCyrillic(shown))
            faults_ << QStringLiteral("%1 %2: \"%3\"").arg(where_, what, shown);
    }

    void action(const QAction *item)
    {
        const QString name = QStringLiteral("menu %1").arg(withoutMnemonic(item->text()));
        text(name, item->text());
        // Qt derives a tip from the item's text when none is set, so one Russian item can be
        // listed twice.
        text(name + QStringLiteral(" tip"), item->toolTip());
        text(name + QStringLiteral(" status"), item->statusTip());
        // Submenus are followed to any depth by recursion.
        if (item->menu() != nullptr) {
            for (const QAction *entry : item->menu()->actions())
                action(entry);
        }
    }

    void control(const QWidget *widget)
    {
        const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                             : widget->objectName();
        // Each language is named in itself there.
        if (name == QLatin1String("language"))
            return;
        text(name + QStringLiteral(" tip"), widget->toolTip());
        text(name + QStringLiteral(" spoken"), widget->accessibleName());
        text(name + QStringLiteral(" described"), widget->accessibleDescription());
        // A label holding a picture has no caption to measure and matches none of the later
        // branches either.
        if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->pixmap().isNull()) {
            text(name, plain(label->text()));
            // One pixel of slack is allowed: at a width of 85 a hint of 86 passes and 87 is a
            // fault. Wrapped labels are exempt, since they may break into more lines.
            if (!label->wordWrap() && label->sizeHint().width() > label->width() + 1)
                faults_ << QStringLiteral("%1 %2: \"%3\" needs %4 px, has %5")
                               .arg(where_, name, plain(label->text()))
                               .arg(label->sizeHint().width())
                               .arg(label->width());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            text(name, button->text());
            // Text width plus 6 px, or plus the icon's width and 10 px. A 40 px text needs 46 px
            // alone and 66 px beside a 16 px icon.
            const int needed = button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text()))
                               + (button->icon().isNull() ? 6 : button->iconSize().width() + 10);
            if (!button->text().isEmpty() && needed > button->width())
                faults_ << QStringLiteral("%1 %2: \"%3\" needs %4 px, has %5")
                               .arg(where_, name, button->text())
                               .arg(needed)
                               .arg(button->width());
        } else if (const auto *line = qobject_cast<const QLineEdit *>(widget)) {
            text(name + QStringLiteral(" placeholder"), line->placeholderText());
        } else if (const auto *box = qobject_cast<const QTextEdit *>(widget)) {
            text(name, box->toPlainText());
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                text(name + QStringLiteral(" tab"), tabs->tabText(i));
        }
    }

    QString where_;
    QStringList faults_;
};

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ofLocale_data();
    void ofLocale();
    void everyWindowInEnglish();
    void resultRows_data();
    void resultRows();
    void oneNamePerCircuit();
    void choiceRemembered();
    void settingsNotAFile_data();
    void settingsNotAFile();
};

void LanguageTest::initTestCase()
{
    // The choice is remembered in a settings file of the tests' own.
    QStandardPaths::setTestModeEnabled(true);
}

// The language decides, not the country: ru_UA counts as Russian, uk_UA does not.
void LanguageTest::ofLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("russian");
    QTest::newRow("ru_RU") << "ru_RU" << true;
    QTest::newRow("ru_UA") << "ru_UA" << true;
    QTest::newRow("ru") << "ru" << true;
    QTest::newRow("en_US") << "en_US" << false;
    QTest::newRow("uk_UA") << "uk_UA" << false;
    QTest::newRow("de_DE") << "de_DE" << false;
    QTest::newRow("C") << "C" << false;
}

void LanguageTest::ofLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, russian);
    QCOMPARE(Language::ofLocale(QLocale(locale)) == Language::Choice::Russian, russian);
}

// Every window as it first shows, and each circuit window set up and run
// to its end: nothing in Russian, nothing cut off.
void LanguageTest::everyWindowInEnglish()
{
    EnglishCheck check;
    {
        Program p(Language::Choice::English);
        for (const QString &name : WindowSet::names()) {
            Form *form = p.windows().form(name);
            form->showForm();
            check.check(form);
            form->hideForm();
        }
    }
    for (const Program::Circuit &circuit : Program::circuits()) {
        Program p(Language::Choice::English);
        p.openCircuit(circuit, 3, kG, 4, kA);
        p.press(circuit.window, 3);
        check.check(p.form(circuit.window));
        p.pressToTheEnd(circuit.window);
        check.check(p.form(circuit.window));
    }
    for (const QString &fault : check.faults())
        qWarning().noquote() << fault;
    QVERIFY2(check.faults().isEmpty(), "texts in Russian or cut off, listed above");
}

// The rows of a result at the end of a run: the caption says what the
// result is, and nothing after it overlaps it. In English a caption wider
// than its designed slot moves the rest of its row; the Russian row stays
// as designed.
void LanguageTest::resultRows_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("captions"); // of b(x), and of r(x) in the division
    for (const Program::Circuit &c : Program::circuits()) {
        const bool division = &c == &Circuits::division();
        const QByteArray name = c.name;
        QTest::newRow(name + ", Russian")
            << c << false
            << (division ? QStringList{"Получаемый многочлен:", "Остаток:"} : QStringList{"Получаемый многочлен:"});
        QTest::newRow(name + ", English")
            << c << true << (division ? QStringList{"Quotient:", "Remainder:"} : QStringList{"Product:"});
    }
}

void LanguageTest::resultRows()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(bool, english);
    QFETCH(QStringList, captions);
    Program p(english ? Language::Choice::English : Language::Choice::Russian);
    p.openCircuit(circuit, 3, kG, 4, kA);
    p.pressToTheEnd(circuit.window);
    const auto label = [&](const char *name) {
        auto *l = p.control<QLabel>(circuit.window, name);
        if (l == nullptr || !l->isVisible())
            qFatal("%s shows no %s", circuit.window, name);
        return l;
    };
    // The caption, the name and the first line of each result.
    const std::array<const char *, 3> rows[] = {{"Label33", "Label35", "Label37"}, {"Label34", "Label49", "Label54"}};
    for (qsizetype r = 0; r < captions.size(); ++r) {
        const auto &[caption, name, line] = rows[r];
        QCOMPARE(label(caption)->text(), captions[r]);
        QVERIFY2(label(caption)->geometry().right() < label(name)->x(), name);
        QVERIFY2(label(name)->geometry().right() < label(line)->x(), line);
    }
    if (!english) {
        QCOMPARE(label("Label35")->x(), 144);
        QCOMPARE(label("Label37")->x(), 168);
        if (captions.size() == 2) {
            QCOMPARE(label("Label49")->x(), 64);
            QCOMPARE(label("Label54")->x(), 88);
        }
    }
}

// In English each circuit has one name: the one the operation choice
// offers, which its window's title repeats.
void LanguageTest::oneNamePerCircuit()
{
    Program p(Language::Choice::English);
    for (const Program::Circuit &circuit : Program::circuits()) {
        const QString offered = p.control<QRadioButton>("TForm7", circuit.radio)->text();
        const QString title = p.form(circuit.window)->windowTitle();
        QVERIFY2(title.contains(offered, Qt::CaseInsensitive), qPrintable(title + QStringLiteral(" / ") + offered));
    }
}

// "Язык / Language", a button that names the other language, makes every
// window anew in that language, which the next start takes over the
// locale's.
void LanguageTest::choiceRemembered()
{
    Session session(Language::Choice::Russian);
    auto choice = [&session] {
        return session.windows().form("TForm24")->findChild<QPushButton *>(QStringLiteral("language"));
    };
    QVERIFY(choice());
    QCOMPARE(choice()->text(), QStringLiteral("English"));
    QCOMPARE(choice()->accessibleName(), QStringLiteral("Язык / Language"));
    const QString russianTitle = session.windows().form("TForm24")->windowTitle();

    choice()->setFocus();
    QTest::keyClick(choice(), Qt::Key_Space);
    QTRY_COMPARE(Language::current(), Language::Choice::English);
    QTRY_VERIFY(session.windows().form("TForm24")->isVisible());
    QVERIFY(session.windows().form("TForm24")->windowTitle() != russianTitle);
    QCOMPARE(choice()->text(), QStringLiteral("Русский"));
    QCOMPARE(Language::preferred(), Language::Choice::English);

    Language::remember(Language::Choice::Russian);
    QCOMPARE(Language::preferred(), Language::Choice::Russian);
    Language::install(Language::Choice::Russian);
}

namespace {

// Chooses the other language in the start window, as the keyboard does,
// and waits for the windows made anew in it.
void choose(Session &session, Language::Choice language)
{
    auto *choice = session.windows().form("TForm24")->findChild<QPushButton *>(QStringLiteral("language"));
    QVERIFY(choice);
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Space);
    QTRY_COMPARE(Language::current(), language);
    QTRY_VERIFY(session.windows().form("TForm24")->isVisible());
}

} // namespace

void LanguageTest::settingsNotAFile_data()
{
    QTest::addColumn<bool>("pipe"); // or a link to a device
    QTest::addColumn<QString>("reason");

    QTest::newRow("a pipe") << true << "this is a pipe, not a file";
    QTest::newRow("a link to a device") << false << "this is a symbolic link, not a file";
}

// A pipe or a link to a device where the settings are kept holds nothing
// up: the program starts at once in the locale's language. The language
// chosen is not remembered, which the start window says once, and what
// stood there stays as it was.
void LanguageTest::settingsNotAFile()
{
    QFETCH(bool, pipe);
    QFETCH(QString, reason);

    const QString path = SettingsFile::path();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile::remove(path);
    const auto removed = qScopeGuard([&] { QFile::remove(path); });
    QTemporaryDir devices;
    QVERIFY(devices.isValid());
    const QString device = zeroDevice(devices.path());
    if (pipe)
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
    else
        QVERIFY(QFile::link(device, path));
    const QStringList before = entries(QFileInfo(path).path()) << entries(devices.path());

    QCOMPARE(Language::preferred(), Language::ofLocale(QLocale::system()));
    QStringList messages;
    const MessageBox::Hook previous = MessageBox::setHook([&messages](const QString &text) { messages << text; });
    const auto unhooked = qScopeGuard([&] { MessageBox::setHook(previous); });
    {
        Session session(Language::Choice::Russian);
        choose(session, Language::Choice::English);
        choose(session, Language::Choice::Russian);
    }
    QCOMPARE(messages, QStringList{QStringLiteral("The language chosen is not remembered for the next start: could "
                                                  "not write the settings to the file “%1”: %2.")
                                       .arg(path, reason)});
    QCOMPARE(entries(QFileInfo(path).path()) << entries(devices.path()), before);
    QCOMPARE(QFile::symLinkTarget(path), pipe ? QString() : device);
}

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
