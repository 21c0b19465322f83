// The help windows: their texts against the text files and the design, the
// page each opens on, the figures and the about page with its contact links.

#include "help/aboutpage.h"
#include "help/buildinfo.h"
#include "help/mailto.h"
#include "help/svgpicture.h"
#include "namedcircuits.h"
#include "program.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextEdit>
#include <QUrl>
#include <QWheelEvent>

#include <functional>

namespace {

// Bit i holds the coefficient of x^i, so 0b1011 has bits 0, 1 and 3 set.
constexpr unsigned kG = 0b1011; // x^3 + x + 1
constexpr unsigned kA = 0b11;   // x + 1

// A help text file as stored, the Russian or under en/ the English: UTF-8,
// every line ended by a line feed.
QStringList fileLines(const QString &letter, bool english = false)
{
    // The two-argument arg fills both places in one pass: letter c gives :/lsc/help/text-c.txt,
    // and with english set :/lsc/help/en/text-c.txt. A file that can't be opened gives an empty
    // list, which no readable file does, so callers can tell the two apart.
    QFile file(QStringLiteral(":/lsc/help/%1text-%2.txt").arg(english ? QStringLiteral("en/") : QString(), letter));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The missing line feed is reported as a line of its own, so that a comparison fails with the
    // reason in its message. An empty file ends here too.
    if (!bytes.endsWith('\n'))
        return {QStringLiteral("<no line feed at the end>")};
    // Just the closing line feed is cut off before the split; otherwise every file would seem to
    // end in an extra empty line. An empty last line that is really there survives: "x\n\n" gives
    // "x" and "". A carriage return would stay at the end of its line and fail a comparison.
    return QString::fromUtf8(bytes.chopped(1)).split(QLatin1Char('\n'));
}

// What a box shows, line by line; wrapping does not break a line.
QStringList boxLines(const QTextEdit *box)
{
    QStringList lines;
    // A block is a paragraph of the document, and its wrapped parts live in its layout, so the
    // box's width has no say here. Even an empty document has one block, so the result holds at
    // least one line.
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

// The lines both lists have are compared first, so that a failure names the first line that
// differs; the sizes come last and catch lines missing or added at the end. A failed check returns
// from this function but not from its caller, which is why the tests call it as their last
// statement.
void compareLines(const QStringList &shown, const QStringList &expected)
{
    for (int i = 0; i < std::min(shown.size(), expected.size()); ++i)
        QVERIFY2(shown[i] == expected[i], qPrintable(QStringLiteral("line %1: \"%2\", expected \"%3\"")
                                                         .arg(i + 1)
                                                         .arg(shown[i], expected[i])));
    QCOMPARE(shown.size(), expected.size());
}

QTabWidget *pages(Program &p, const char *help)
{
    return p.control<QTabWidget>(help, "PageControl1");
}

// A click on a tab, as the user chooses a page.
void clickTab(Program &p, const char *help, int index)
{
    // The click goes to the tab bar and not to the tab widget, because tabRect answers in the
    // bar's own coordinates.
    QTabBar *bar = pages(p, help)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// The circuit window with its run begun, then its help opened.
void openHelp(Program &p, const Program::Circuit &c)
{
    // 3 and 1 are the degrees of kG and kA and must change along with them.
    p.openCircuit(c, 3, kG, 1, kA);
    p.press(c.window);
    p.choose(c.window, c.menu.help);
}

} // namespace

// The tests share no members: those that need the program build their own, so a page chosen or a
// language set in one does not reach the next. Each name ending in _data fills the rows of the
// test of that name, and the QFETCH names and types there must match its columns.
class Help : public QObject {
    Q_OBJECT

private slots:
    void boxesShowTheirTextFiles_data();
    void boxesShowTheirTextFiles();
    // The same rows serve both tests, seven boxes in two languages; the text column goes unread in
    // the second one.
    void boxesShowWholeLines_data() { boxesShowTheirTextFiles_data(); }
    void boxesShowWholeLines();
    void formulaLinesStayWhole_data();
    void formulaLinesStayWhole();
    void aHelpDiffersOnlyInItsPolynomial();
    void textFilesHoldTheDesignedLines_data();
    void textFilesHoldTheDesignedLines();
    void textFilesHoldTheDesignedLineCounts_data();
    void textFilesHoldTheDesignedLineCounts();
    void pageCaptions_data();
    void pageCaptions();
    void multiplicationHelpKeepsTheLastPage_data();
    void multiplicationHelpKeepsTheLastPage();
    void divisionHelpOpensOnItsCircuitEveryTime();
    void picturesHaveTheirDesignedSizes_data();
    void picturesHaveTheirDesignedSizes();
    void contactLinksHandTheirAddressToTheDesktop_data();
    void contactLinksHandTheirAddressToTheDesktop();
    void aboutPageShowsTheBuildsContacts_data();
    void aboutPageShowsTheBuildsContacts();
    void versionNamesThisBuild();
    void aboutLabelsFitTheirDesignedWidths_data();
    void aboutLabelsFitTheirDesignedWidths();
};

void Help::boxesShowTheirTextFiles_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("english");
    // Neither the box names nor the letters follow a pattern to rely on: the description is
    // RichEdit3 in TForm21 but RichEdit1 in TForm23 and TForm22, and TForm23 takes the letters d
    // and e before TForm22 takes f and g.
    const struct {
        const char *row;
        const char *window;
        const char *box;
        const char *text;
    } boxes[] = {
        {.row = "g(x) entry", .window = "TForm19", .box = "RichEdit1", .text = "a"},
        {.row = "division, description", .window = "TForm21", .box = "RichEdit3", .text = "b"},
        {.row = "division, circuit", .window = "TForm21", .box = "RichEdit2", .text = "c"},
        {.row = "multiplication 1, description", .window = "TForm23", .box = "RichEdit1", .text = "d"},
        {.row = "multiplication 1, circuit", .window = "TForm23", .box = "RichEdit2", .text = "e"},
        {.row = "multiplication 2, description", .window = "TForm22", .box = "RichEdit1", .text = "f"},
        {.row = "multiplication 2, circuit", .window = "TForm22", .box = "RichEdit2", .text = "g"},
    };
    // The suffix keeps the row names apart between the two languages, so that one row can be
    // picked by name.
    for (const bool english : {false, true}) {
        for (const auto &b : boxes)
            QTest::addRow("%s%s", b.row, english ? ", English" : "") << b.window << b.box << b.text << english;
    }
}

void Help::boxesShowTheirTextFiles()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, english);

    Program p(english ? Language::Choice::English : Language::Choice::Russian);
    // The window is not shown for this: the text is read from the box's document, which needs no
    // layout.
    auto *edit = p.control<QTextEdit>(window.toLatin1(), box.toLatin1());
    QVERIFY(edit);
    const QStringList expected = fileLines(text, english);
    // A text file that could not be read stops the test here, before it could look like a box with
    // too many lines.
    QVERIFY(!expected.isEmpty());
    compareLines(boxLines(edit), expected);
}

// Wherever the text is scrolled to, every line of a box is seen whole or not
// at all, and the box shows as many lines as fit.
void Help::boxesShowWholeLines()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(bool, english);
    Program p(english ? Language::Choice::English : Language::Choice::Russian);
    Form *help = p.form(window.toLatin1());
    auto *edit = p.control<QTextEdit>(window.toLatin1(), box.toLatin1());
    help->showForm();
    // The box's parent is its tab page, which has to be the current one for the box to be seen and
    // laid out at its real size. TForm19 is used without pages, hence the test for null.
    if (auto *tabs = p.control<QTabWidget>(window.toLatin1(), "PageControl1"))
        tabs->setCurrentWidget(edit->parentWidget());
    // Line positions and the viewport's size are read only after the window is exposed, since
    // wrapping depends on the box's final width.
    QVERIFY(QTest::qWaitForWindowExposed(help));

    // The lines as laid out, in the text's pixels.
    QList<QPair<qreal, qreal>> lines;
    const QAbstractTextDocumentLayout *layout = edit->document()->documentLayout();
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        // A block that wraps has several lines, and each can be cut by the edge on its own.
        // line.y() counts from the top of the block and the block's rectangle from the top of the
        // document, so their sum is a document position: a block at 40 whose second line starts at
        // 16 and is 16 high gives 56 to 72.
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            const qreal top = layout->blockBoundingRect(block).top() + line.y();
            lines << qMakePair(top, top + line.height());
        }
    }
    QVERIFY(lines.size() > 1);
    // The distance between the first two tops stands for the height of a line; the check above
    // makes sure that there are two.
    const qreal pitch = lines[1].first - lines[0].first;


    // The viewport's geometry is in the box's coordinates, as contentsRect is, so the two can be
    // compared directly. It may be smaller than the contents.
    const QRect area = edit->viewport()->geometry();
    // Only a text taller than the area has to fill it. The strip left under the area must be lower
    // than one line: with a pitch of 16, a strip of 9 pixels passes and one of 16 fails, as
    // another line would fit there.
    if (lines.back().second > area.height())
        QVERIFY2(edit->contentsRect().bottom() - area.bottom() < pitch, "room for one more line is left blank");
    QScrollBar *bar = edit->verticalScrollBar();
    // Gives an empty string when no line is cut, or else a message about the first that is. It
    // returns the text instead of verifying it, because a failed QVERIFY2 would leave the lambda
    // and not the test.
    const auto allWholeOrUnseen = [&](const QString &where) {
        for (const auto &[top, bottom] : lines) {
            // Where the line stands in the box; a part of a pixel is no cut.
            const qreal from = area.top() + top - bar->value();
            const qreal to = area.top() + bottom - bar->value();
            // QRect::bottom() is the last pixel inside, so the area's real edge is bottom() + 1,
            // and half a pixel of tolerance makes 1.5. With an area from 4 to an edge at 164,
            // bottom() is 163: a line at 148 to 164 is whole, one starting at 164 is unseen, and
            // one at 156 to 172 is neither and so cut.
            const bool whole = from > area.top() - 0.5 && to < area.bottom() + 1.5;
            const bool unseen = to < area.top() + 0.5 || from > area.bottom() + 0.5;
            if (!whole && !unseen)
                return QStringLiteral("%1: the line at %2..%3 is cut by the area %4..%5")
                    .arg(where)
                    .arg(from)
                    .arg(to)
                    .arg(area.top())
                    .arg(area.bottom() + 1);
        }
        return QString();
    };
    // The opening position is checked before anything scrolls, which also covers the boxes whose
    // text fits entirely.
    QString cut = allWholeOrUnseen(QStringLiteral("at the top"));
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // Without a range to scroll, the moves below would leave the text where it was just checked.
    if (!bar->isEnabled() || bar->maximum() == 0)
        return;
    // The moves run in this order on one box, and the steps and the wheel start from where the
    // move before left it. Together they reach the bar by its actions, by a value set directly and
    // by an event to the box, so whole lines must hold whichever way the text is moved.
    const struct {
        const char *where;
        std::function<void()> scroll;
    } moves[] = {
        {"a line down", [bar] { bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); }},
        {"a page down", [bar] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); }},
        {"dragged to 37", [bar] { bar->setValue(37); }},
        {"the wheel turned", [edit] {
             // An angle of -120 is one notch of a usual wheel, and the minus sign turns it towards
             // the end of the text.
             QWheelEvent wheel(QPointF(10, 10), edit->mapToGlobal(QPointF(10, 10)), {}, {0, -120}, Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             // A scroll area takes its wheel events through the viewport. sendEvent returns after
             // the event is handled, so the bar already has its new value when the lines are
             // checked.
             QApplication::sendEvent(edit->viewport(), &wheel);
         }},
        {"at the end", [bar] { bar->setValue(bar->maximum()); }},
    };
    for (const auto &move : moves) {
        move.scroll();
        cut = allWholeOrUnseen(QString::fromLatin1(move.where));
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }
}

// Only the Russian texts are tried, as the formula looked for is the Russian line.
void Help::formulaLinesStayWhole_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("text");
    QTest::newRow("division, circuit") << "TForm21" << "c";
    QTest::newRow("multiplication 1, circuit") << "TForm23" << "e";
    QTest::newRow("multiplication 2, circuit") << "TForm22" << "g";
}

// The line that writes g(x) and a(x) term by term still fits its box, so
// the box breaks its lines where they were designed to break.
void Help::formulaLinesStayWhole()
{
    QFETCH(QString, window);
    QFETCH(QString, text);
    Program p;
    Form *help = p.form(window.toLatin1());
    auto *edit = p.control<QTextEdit>(window.toLatin1(), "RichEdit2");
    help->showForm();
    pages(p, window.toLatin1())->setCurrentWidget(edit->parentWidget());
    QVERIFY(QTest::qWaitForWindowExposed(help));

    const QTextBlock formula = edit->document()->findBlockByNumber(11);
    const QString formulas = QStringLiteral("многочлены имеют вид: g(x)= g0+g1x1+g2x2+g3x3 и a(x)= a0+ a1x1");
    QVERIFY2(formula.text().startsWith(formulas), qPrintable(formula.text()));
    // The count is that of the lines after wrapping; 2 would mean that the box is too narrow for
    // the formula in the font in use.
    QCOMPARE(formula.layout()->lineCount(), 1);
}

void Help::aHelpDiffersOnlyInItsPolynomial()
{
    Program p;
    QStringList expected = boxLines(p.control<QTextEdit>("TForm19", "RichEdit1"));
    QCOMPARE(expected.size(), 12);
    // The replacement has to keep the double and trailing blanks, because whole lines are compared
    // character by character.
    expected[2] = QStringLiteral("многочлена a(x)   задаётся,  кнопками расположенными в левой части ");
    expected[5] = QStringLiteral("выбора значений коэффициентов многочлена a(x), расположенные в ");
    compareLines(boxLines(p.control<QTextEdit>("TForm20", "RichEdit1")), expected);
}

void Help::textFilesHoldTheDesignedLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");
    // Lines count from 1 here, as an editor shows them. The blanks at either end of an expected
    // text are part of it.
    auto row = [](const char *text, int line, const char *expected) {
        QTest::addRow("text %s, line %d", text, line)
            << QString::fromLatin1(text) << line << QString::fromUtf8(expected);
    };
    row("a", 1, " На данной панели предлагается  ввести один из многочленов, над ");
    row("a", 3, "многочлена g(x)   задаётся,  кнопками расположенными в левой части ");
    row("a", 12, "");
    row("b", 9, " нажать кнопку \"Шаг\". Во время работы схемы пользователь может видеть ответ выдаваемый ");
    row("b", 16, "\"Диаграмма\", расположенный в верхней части панели.");
    row("b", 19, "\"Ненулевые начальные  условия\", условие при котором во всех ячейках памяти записаны 0, ");
    row("b", 23, "блоков памяти. ");
    // The formulas of g(x) and a(x) with every term, in the texts' own
    // notation.
    row("c", 12, "многочлены имеют вид: g(x)= g0+g1x1+g2x2+g3x3 и a(x)= a0+ a1x1 + a2x2+a3x3+.a4x4.Тогда схема ");
    row("c", 32, "реализована на ТТЛ–элементах: на   двухтактных D - триггерах и схемах сложения по модулю ");
    row("c", 47, "деления, показана на рис 3.");
    row("d", 8, "коэффициенты a{x} поступающие на вход схемы, начиная со старшей степени , справа, ");
    row("d", 24, "");
    row("e", 12, "многочлены имеют вид: g(x)= g0+g1x1+g2x2+g3x3 и a(x)= a0+ a1x1. Тогда схема одновременного ");
    row("e", 30, "перемножения двух многочленов. При этом коэффициенты первыми в");
    row("e", 57, "На ");
    row("e", 58, "следующем шаге, так как a0  был последним коэффициентом многочлена на вход схемы ");
    row("e", 78, "");
    row("f", 21, "\"Ненулевые начальные условия\", условие при котором во всех ячейках памяти записаны 0,");
    row("f", 24, " предлагается, путём нажатия на ячейки памяти установить требуемые начальные ");
    row("f", 26, "");
    row("g", 12, "многочлены имеют вид: g(x)= g0+g1x1+g2x2+g3x3 и a(x)= a0+ a1x1. Тогда схема одновременного "
                 "умножения ");
    row("g", 36, "элементах в состав которых входят   двухтактные D  ");
    row("g", 46, "в схеме умножения, показана на рис 3.");
    row("g", 47, "");
}

void Help::textFilesHoldTheDesignedLines()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, expected);
    const QStringList lines = fileLines(text);
    // This guards the index below; an unreadable file has 0 lines and fails here for every row.
    QVERIFY(line <= lines.size());
    QCOMPARE(lines[line - 1], expected);
}

// An empty last line counts: the 12 lines of text a include the empty twelfth, so that file ends
// in two line feeds.
void Help::textFilesHoldTheDesignedLineCounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::newRow("A") << "a" << 12;
    QTest::newRow("B") << "b" << 23;
    QTest::newRow("C") << "c" << 47;
    QTest::newRow("D") << "d" << 24;
    QTest::newRow("E") << "e" << 78;
    QTest::newRow("F") << "f" << 26;
    QTest::newRow("G") << "g" << 47;
}

void Help::textFilesHoldTheDesignedLineCounts()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    // An unreadable file counts 0 and one without its closing line feed counts 1, neither of which
    // a row expects.
    QCOMPARE(fileLines(text).size(), lines);
}

void Help::pageCaptions_data()
{
    QTest::addColumn<QString>("help");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<bool>("english");
    QTest::newRow("division") << "TForm21"
                              << QStringList{"Описание", "Схема деления", "Рисунки 1-2", "Рисунок 3", "О программе",
                                              "Дополнительно"}
                              << false;
    QTest::newRow("multiplication 1") << "TForm23"
                                      << QStringList{"Описание", "Схема умножения", "Рисунки 1-2", "Рисунок3",
                                                     "О программе", "Дополнительно"}
                                      << false;
    QTest::newRow("multiplication 2") << "TForm22"
                                      << QStringList{"Описание", "Схема умножения", "Рисунки 1-2", "Рисунок 3",
                                                     "О программе", "Дополнительно"}
                                      << false;
    // The missing blank of the Russian "Рисунок3" is not carried over.
    const struct {
        const char *row;
        const char *help;
        const char *circuit;
    } english[] = {
        {.row = "division, English", .help = "TForm21", .circuit = "Division circuit"},
        {.row = "multiplication 1, English", .help = "TForm23", .circuit = "Multiplication circuit"},
        {.row = "multiplication 2, English", .help = "TForm22", .circuit = "Multiplication circuit"},
    };
    // In English the three windows differ only in the second caption, so the rest is written once.
    for (const auto &e : english) {
        QTest::newRow(e.row) << e.help
                             << QStringList{"Description", e.circuit, "Figures 1-2", "Figure 3", "About", "Extras"}
                             << true;
    }
}

// The order matters as well as the words: other tests click pages by index, 1 for the circuit and
// 4 for the about page, and would land elsewhere if the pages moved.
void Help::pageCaptions()
{
    QFETCH(QString, help);
    QFETCH(QStringList, captions);
    QFETCH(bool, english);
    Program p(english ? Language::Choice::English : Language::Choice::Russian);
    QTabWidget *tabs = pages(p, help.toLatin1());
    QStringList shown;
    for (int i = 0; i < tabs->count(); ++i)
        shown << tabs->tabText(i);
    QCOMPARE(shown, captions);
}

void Help::multiplicationHelpKeepsTheLastPage_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::newRow("multiplication 1") << Circuits::mult1();
    QTest::newRow("multiplication 2") << Circuits::mult2();
}

void Help::multiplicationHelpKeepsTheLastPage()
{
    QFETCH(Program::Circuit, circuit);
    Program p;
    openHelp(p, circuit);
    // The help takes the circuit window's place on the screen, and its N1 item gives it back.
    QCOMPARE(p.visible(), QStringList{circuit.help});
    QCOMPARE(pages(p, circuit.help)->currentWidget()->objectName(), "TabSheet5");

    // The page chosen has to differ from the one the help first opens on, or a kept page could not
    // be told from a reset one.
    clickTab(p, circuit.help, 1);
    p.choose(circuit.help, "N1");
    QCOMPARE(p.visible(), QStringList{circuit.window});
    p.choose(circuit.window, circuit.menu.help);
    QCOMPARE(p.visible(), QStringList{circuit.help});
    QCOMPARE(pages(p, circuit.help)->currentWidget()->objectName(), "TabSheet2");
    QCOMPARE(pages(p, circuit.help)->tabText(pages(p, circuit.help)->currentIndex()), "Схема умножения");
}

void Help::divisionHelpOpensOnItsCircuitEveryTime()
{
    const Program::Circuit &division = Circuits::division();
    Program p;
    openHelp(p, division);
    // Each index chosen leaves the help on a page other than the circuit's, which has index 1. The
    // first pass checks the opening made by openHelp, and each later pass the reopening at the end
    // of the pass before.
    for (int chosen : {4, 2, 0}) {
        QCOMPARE(p.visible(), QStringList{division.help});
        QTabWidget *tabs = pages(p, division.help);
        QCOMPARE(tabs->currentWidget()->objectName(), "TabSheet2");
        QCOMPARE(tabs->tabText(tabs->currentIndex()), "Схема деления");
        clickTab(p, division.help, chosen);
        QCOMPARE(tabs->currentIndex(), chosen);
        p.choose(division.help, "N1");
        p.choose(division.window, division.menu.help);
    }
}

void Help::picturesHaveTheirDesignedSizes_data()
{
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("figure 1") << "TForm21" << "Figure1" << QSize(500, 101);
    // Figure2 and Figure3 name a different picture in each help window, so a picture is looked up
    // by window and name together.
    QTest::newRow("division figure 2") << "TForm21" << "Figure2" << QSize(494, 198);
    QTest::newRow("division figure 3") << "TForm21" << "Figure3" << QSize(558, 259);
    QTest::newRow("multiplication-1 figure 2") << "TForm23" << "Figure2" << QSize(536, 159);
    QTest::newRow("multiplication-1 figure 3") << "TForm23" << "Figure3" << QSize(546, 248);
    QTest::newRow("multiplication-2 figure 2") << "TForm22" << "Figure2" << QSize(525, 145);
    QTest::newRow("multiplication-2 figure 3") << "TForm22" << "Figure3" << QSize(557, 212);
    QTest::newRow("emblem") << "TForm22" << "Image5" << QSize(169, 177);
    QTest::newRow("mail icon") << "TForm22" << "Image6" << QSize(41, 50);
}

void Help::picturesHaveTheirDesignedSizes()
{
    QFETCH(QString, help);
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    Program p;
    auto *shown = p.control<SvgPicture>(help.toLatin1(), picture.toLatin1());
    QVERIFY(shown);
    QCOMPARE(shown->pictureSize(), size);
}

// The about page shows a line for each contact set, at its designed place,
// and the mail icon beside them while there is one; a click on a line
// hands its address to the desktop.
void Help::contactLinksHandTheirAddressToTheDesktop_data()
{
    QTest::addColumn<QStringList>("contacts"); // contacts 1..3, empty where not set
    QTest::addColumn<QStringList>("shown");    // the links that show
    QTest::newRow("none") << QStringList{"", "", ""} << QStringList{};
    QTest::newRow("the first") << QStringList{"teacher@lab.test", "", ""} << QStringList{"Label8"};
    QTest::newRow("the second and third") << QStringList{"", "lab@lab.test", "support@lab.test"}
                                          << QStringList{"Label9", "Label10"};
    QTest::newRow("all three") << QStringList{"author@lab.test", "teacher@lab.test", "support@lab.test"}
                               << QStringList{"Label8", "Label9", "Label10"};
}

void Help::contactLinksHandTheirAddressToTheDesktop()
{
    QFETCH(QStringList, contacts);
    QFETCH(QStringList, shown);
    // held owns the bytes that addresses points into, so it is filled completely first and
    // declared before the page, which it outlives. A contact not set is passed as an empty string
    // and not as a null pointer.
    std::vector<QByteArray> held;
    for (const QString &contact : contacts)
        held.push_back(contact.toUtf8());
    const std::array<const char *, 3> addresses = {held[0].constData(), held[1].constData(), held[2].constData()};
    AboutPage page(nullptr, addresses);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // isVisible needs the page itself on the screen, hence the wait above. One contact is enough
    // for the icon to show.
    QCOMPARE(page.findChild<QWidget *>(QStringLiteral("Image6"))->isVisible(), !shown.isEmpty());

    const char *const links[] = {"Label8", "Label9", "Label10"};
    for (std::size_t i = 0; i < std::size(links); ++i) {
        auto *link = page.findChild<QLabel *>(QString::fromLatin1(links[i]));
        QVERIFY(link);
        QCOMPARE(link->isVisible(), shown.contains(QLatin1String(links[i])));
        if (!link->isVisible())
            continue;
        QCOMPARE(link->text(), contacts[i]);
        // The place follows the contact's number and not how many show: with only the second and
        // third set they stand at 256 and 272, and the first line's place at 240 stays empty.
        QCOMPARE(link->y(), 240 + 16 * int(i));
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QList<QUrl> handed;
        // The opener is swapped for one that only records, so no mail program starts. It refers to
        // the local list, so the previous opener is put back before the comparison, whose failure
        // would leave the test with the recorder still installed.
        const MailTo::Opener previous = MailTo::setOpener([&handed](const QUrl &url) { handed << url; });
        QTest::mouseClick(link, Qt::LeftButton);
        MailTo::setOpener(previous);
        // Comparing whole lists also demands that one click hands over exactly one address.
        QCOMPARE(handed, QList<QUrl>{QUrl(QStringLiteral("mailto:") + contacts[i])});
    }
}

// The help windows show the contacts this build sets, and never a
// placeholder at example.org, which no student can write to.
void Help::aboutPageShowsTheBuildsContacts_data()
{
    Program::addCircuitRows();
}

void Help::aboutPageShowsTheBuildsContacts()
{
    QFETCH(Program::Circuit, circuit);
    Program p;
    openHelp(p, circuit);
    clickTab(p, circuit.help, 4);
    QStringList set;
    // Contacts and labels are both gathered in their fixed order, so the comparison also catches
    // two addresses swapped. A build with no contacts passes when no label shows.
    for (const char *contact : BuildInfo::kContacts) {
        if (*contact != '\0')
            set << QString::fromUtf8(contact);
    }
    QStringList shown;
    for (const char *link : {"Label8", "Label9", "Label10"}) {
        auto *label = p.control<QLabel>(circuit.help, link);
        // Asked relative to its parent, the label tells whether it was hidden itself, whatever the
        // state of the windows around it.
        if (label->isVisibleTo(label->parentWidget()))
            shown << label->text();
    }
    QCOMPARE(shown, set);
    for (const QString &address : shown)
        QVERIFY2(!address.endsWith(QLatin1String("@example.org")), qPrintable(address));
}

void Help::versionNamesThisBuild()
{
    Program p;
    const QString shown = p.control<QLabel>("TForm23", "Label4")->text();
    // The anchors allow nothing before or after the version, and the one captured group is the
    // build's day, month and year, which the date checks below read.
    const QRegularExpression format(QStringLiteral(R"(^Version \d+\.\d+ \(Build (\d\d\.\d\d\.\d\d)\)$)"));
    const QRegularExpressionMatch match = format.match(shown);
    QVERIFY2(match.hasMatch(), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("2.12")), qPrintable(shown));
    // Two-digit years read as 19yy; the build is of this century.
    const QDate built = QDate::fromString(match.captured(1), QStringLiteral("dd.MM.yy")).addYears(100);
    // Adding years to an invalid date leaves it invalid, so a month of 13, which the digits of the
    // pattern let through, is caught here.
    QVERIFY2(built.isValid(), qPrintable(shown));
    QVERIFY2(built <= QDate::currentDate(), qPrintable(shown));
}

void Help::aboutLabelsFitTheirDesignedWidths_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("width");
    QTest::newRow("title") << "Label1" << 279;
    QTest::newRow("title, second line") << "Label2" << 164;
    QTest::newRow("version") << "Label4" << 136;
}

// The width is only an upper limit: for 279 a label of 280 still passes and one of 281 fails,
// while a narrower one is accepted.
void Help::aboutLabelsFitTheirDesignedWidths()
{
    QFETCH(QString, label);
    QFETCH(int, width);
    Program p;
    auto *shown = p.control<QLabel>("TForm22", label.toLatin1());
    QVERIFY(shown);
    // A pixel of slack: the designed widths were measured on bitmap fonts.
    QVERIFY2(shown->width() <= width + 1, qPrintable(QStringLiteral("%1 wide").arg(shown->width())));
}

// The test class is declared in a source file, so the moc output has to be included after it; the
// macro makes the application object that the widgets need before the tests run.
QTEST_MAIN(Help)
#include "tst_help.moc"
