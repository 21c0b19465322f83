/*
 * Turns graded rows into a CSV byte array or a paged document, both drawing on the same helper for
 * the remarks. For print, each row first becomes a list of cell texts, the column widths are
 * worked out from all those lists together, and only then is each row laid out as a block that
 * paints itself later. The lists, the captions and the widths share one column order, with the
 * remarks last, and are matched by index alone. Measuring and layout must use the same font, or
 * the widths would not suit the text.
 */
#include "classtable.h"

#include "language/language.h"
#include "report/reportlayout.h"
#include "widgets/appearance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <memory>
#include <numeric>

namespace {

// The context here has to equal the one in the QT_TRANSLATE_NOOP marks, since a lookup under
// another context finds nothing and gives back the source text.
QString translated(const char *source)
{
    return QCoreApplication::translate("ClassTable", source);
}

QString text(const Message &message)
{
    return Language::text(message);
}

QString utf8(const std::string &text)
{
    return QString::fromStdString(text);
}

// What the table says of a row beside its numbers: that no step was
// checked, where none was, then each flag with its notes, the flag said
// once: "запись противоречит работе схемы: …; …".
QStringList remarks(const Grading::Row &row)
{
    QStringList remarks;
    // A grade without a count of right steps means no step was checked. If an answer was judged
    // all the same, checking came on only after the last step; if not, the report was made without
    // it. A row with no grade gets neither remark and is explained by its flags.
    if (row.grade && !row.grade->stepsRight)
        remarks << (row.grade->answerRight
                        ? translated(QT_TRANSLATE_NOOP("ClassTable", "«Проверь себя» включено только после "
                                                                     "последнего шага: шаги не проверены"))
                        : translated(QT_TRANSLATE_NOOP("ClassTable", "отчёт сделан без «Проверь себя»: шаги "
                                                                     "не проверены")));
    // The flags set the order, and the notes are gathered under them by a scan for each flag. A
    // note whose flag is missing from the row's flags is therefore not shown.
    for (const Grading::Flag flag : row.flags) {
        QStringList notes;
        for (const Grading::Note &note : row.notes) {
            if (note.flag == flag)
                notes << text(note.text);
        }
        const QString description = text(Grading::description(flag));
        remarks << (notes.isEmpty() ? description
                                    : translated(QT_TRANSLATE_NOOP("ClassTable", "%1: %2"))
                                          .arg(description, notes.join(QStringLiteral("; "))));
    }
    return remarks;
}

// Makes one CSV field of a value. With text set, a leading formula sign is defused first and the
// quoting is decided afterwards, so the apostrophe lands inside the quotes: =a,b becomes "'=a,b".
QString csvField(QString field, bool text)
{
    if (text && !field.isEmpty() && QStringLiteral("=+-@").contains(field.front()))
        field.prepend(QLatin1Char('\''));
    const bool quoted = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
                        || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))
                        || field.startsWith(QLatin1Char(' ')) || field.endsWith(QLatin1Char(' '));
    if (!quoted)
        return field;
    // Inner quotes are doubled before the outer pair is added, otherwise the outer pair would be
    // doubled too. A field holding a"b comes out as "a""b".
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

// The captions of the printed table's columns; the last, the remarks,
// takes the width the others leave.
const char *const kCaptions[] = {
    QT_TRANSLATE_NOOP("ClassTable", "№"),          QT_TRANSLATE_NOOP("ClassTable", "Студент, отчёт"),
    QT_TRANSLATE_NOOP("ClassTable", "Группа"),     QT_TRANSLATE_NOOP("ClassTable", "Вариант"),
    QT_TRANSLATE_NOOP("ClassTable", "Шаги верно"), QT_TRANSLATE_NOOP("ClassTable", "Повторы"),
    QT_TRANSLATE_NOOP("ClassTable", "Ответ"),      QT_TRANSLATE_NOOP("ClassTable", "Отметки"),
};
// Follows the captions by itself, but rowTexts must be changed along with them: columnWidths
// indexes every row by this count less one.
constexpr std::size_t kColumnCount = std::size(kCaptions);
constexpr int kPadding = 3;
constexpr int kLeastRowHeight = 18;
// A row of a hostile report is cut to this, so that it fits on a page.
constexpr int kMostRowHeight = 300;
constexpr QColor kRule{0x60, 0x60, 0x60};
constexpr QColor kHeaderFill{0xE4, 0xE4, 0xE4};

// The size is set in pixels because the widths and heights computed from this font are pixels of
// the page as well.
QFont tableFont()
{
    QFont font = Appearance::font(Appearance::Font::Dialog);
    font.setPixelSize(11);
    return font;
}

// A box's text laid out in lines of its width, between words or, for a
// word too long, anywhere.
struct Laid {
    // A QTextLayout cannot be copied, so it is shared: the paint function of a block captures its
    // boxes by value and may then be copied freely.
    std::shared_ptr<QTextLayout> layout;
    // The lines alone, without the padding, which rowBlock adds.
    int height;
};

Laid laid(QString text, const QFont &font, int width)
{
    // QTextLayout does not break at a newline character, only at the Unicode line separator, so
    // the line ends put in by rowTexts are exchanged here.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    auto layout = std::make_shared<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // The padding is taken off both sides, so a column of 100 pixels wraps its text at 94.
        line.setLineWidth(width - 2 * kPadding);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    // Rounded up, so that a fractional height does not cost the last line its bottom pixels.
    return {.layout = layout, .height = qCeil(y)};
}

// The width of each column in pixels of the page: as wide as its widest
// line where the row fits the page, else narrower, down to its widest
// word, by as much as each can give; the remarks keep at least a third of
// the page. No column but the remarks takes more than a fifth, however
// long a name.
std::vector<int> columnWidths(const std::vector<QStringList> &rows, int room)
{
    const QFontMetrics metrics(tableFont());
    const int most = room / 5;
    const std::size_t remarks = kColumnCount - 1;
    std::vector<int> natural(kColumnCount, 0);
    std::vector<int> least(kColumnCount, 0);
    for (const QStringList &row : rows) {
        // The remarks are not measured, as their column gets whatever is left over.
        for (std::size_t column = 0; column < remarks; ++column) {
            // A cell may hold several lines, such as the student over the file name, and the
            // widest of them counts, not their sum.
            for (const QString &line : row[qsizetype(column)].split(QLatin1Char('\n'))) {
                natural[column] = std::max(natural[column], metrics.horizontalAdvance(line));
                for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    least[column] = std::max(least[column], metrics.horizontalAdvance(word));
            }
        }
    }
    // Two pixels more keep a line that just fits from breaking or touching
    // the rule.
    const int besides = 2 * kPadding + 2;
    int wide = 0;
    int slack = 0;
    for (std::size_t column = 0; column < remarks; ++column) {
        // The cap comes first and the least width is then held to the capped value, so least never
        // exceeds natural and no column adds a negative amount to the slack.
        natural[column] = std::min(natural[column] + besides, most);
        least[column] = std::min(least[column] + besides, natural[column]);
        wide += natural[column];
        slack += natural[column] - least[column];
    }
    // How much the columns before the remarks must give up together, limited to what they can.
    // With room 700 they may take 700 - 233 = 467; if they want 500, the excess is 33. Zero or
    // less means that they fit as they are.
    const int excess = std::min(wide - (room - room / 3), slack);
    std::vector<int> widths = natural;
    int taken = 0;
    for (std::size_t column = 0; column < remarks; ++column) {
        // Each column gives in proportion to its own slack: with an excess of 33 and a total slack
        // of 100, one that can give 40 loses 40 * 33 / 100 = 13. The division rounds down, so the
        // columns may give a few pixels less than the excess. A positive excess implies a positive
        // slack, so there is no division by zero.
        if (excess > 0)
            widths[column] -= (natural[column] - least[column]) * excess / slack;
        taken += widths[column];
    }
    // Taking the remainder, rounding included, makes the widths add up to the room exactly.
    widths[remarks] = room - taken;
    return widths;
}

// One row of boxes, each text laid out in its column.
PageFlow::Block rowBlock(const QStringList &texts, const std::vector<int> &widths, const QColor *fill)
{
    const QFont font = tableFont();
    std::vector<Laid> boxes;
    int height = kLeastRowHeight;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        boxes.push_back(laid(texts[i], font, widths[std::size_t(i)]));
        // The tallest box sets the height of the whole row: text 30 pixels high asks for 36, and a
        // single short line stays at the least height.
        height = std::max(height, boxes.back().height + 2 * kPadding);
    }
    height = std::min(height, kMostRowHeight);
    // The colour is copied out of the pointer because painting happens after this call has
    // returned.
    const std::optional<QColor> background = fill ? std::optional(*fill) : std::nullopt;
    // Everything is captured by value for the same reason; a reference to these locals would
    // dangle by the time the row is painted.
    return {.height = height, .paint = [boxes, widths, height, background](QPainter &painter, QPoint at) {
                painter.save();
                int x = at.x();
                for (std::size_t i = 0; i < boxes.size(); ++i) {
                    const QRect box(x, at.y(), widths[i], height);
                    // The fill goes first, as it would otherwise cover the rule and the text.
                    if (background)
                        painter.fillRect(box, *background);
                    painter.setPen(QPen(kRule, 0.5));
                    painter.drawRect(box);
                    painter.setPen(Qt::black);
                    painter.save();
                    // The clip stays a pixel inside the box, so text of a row cut to the greatest
                    // height cannot run over the rule. The inner save and restore keep it from
                    // clipping the next box.
                    painter.setClipRect(box.adjusted(1, 1, -1, -1));
                    boxes[i].layout->draw(&painter, QPointF(box.x() + kPadding, box.y() + kPadding));
                    painter.restore();
                    x += widths[i];
                }
                painter.restore();
            }};
}

// The cell texts of one row, in the order of kCaptions.
QStringList rowTexts(int number, const Grading::Row &row)
{
    // Line ends and runs of blanks in the record's name become single blanks, so the only line
    // break in this cell is the one before the file name.
    QString who = utf8(row.student).simplified();
    if (who.isEmpty())
        who = QStringLiteral("—");
    // Only the last part of the path is printed, to keep the column narrow; the CSV has the path
    // in full.
    if (!row.file.empty())
        who += QLatin1Char('\n') + QFileInfo(utf8(row.file)).fileName();
    QString steps;
    QString retakes;
    QString answer;
    // Without a grade these three cells stay empty, while a dash says that there is a grade but
    // nothing was checked or answered.
    if (row.grade) {
        steps = row.grade->stepsRight ? translated(QT_TRANSLATE_NOOP("ClassTable", "%1 из %2"))
                                            .arg(*row.grade->stepsRight)
                                            .arg(row.grade->steps)
                                      : QStringLiteral("—");
        retakes = QString::number(row.grade->retakes);
        answer = !row.grade->answerRight ? QStringLiteral("—")
                 : *row.grade->answerRight ? translated(QT_TRANSLATE_NOOP("ClassTable", "верно"))
                                           : translated(QT_TRANSLATE_NOOP("ClassTable", "неверно"));
    }
    return {QString::number(number), who,    utf8(row.group).simplified(), utf8(row.variant), steps, retakes,
            answer,                  remarks(row).join(QLatin1Char('\n'))};
}

} // namespace

namespace ClassTable {

// Builds the lines as Unicode text and encodes them once at the end. The order of the fields has
// to match kColumns, as nothing but position ties a value to its key.
QByteArray csv(const std::vector<Grading::Row> &rows)
{
    QStringList lines;
    QStringList header;
    for (const char *column : kColumns)
        header << QString::fromLatin1(column);
    lines << header.join(QLatin1Char(','));
    for (const Grading::Row &row : rows) {
        QStringList flags;
        for (const Grading::Flag flag : row.flags)
            flags << QString::fromLatin1(Grading::name(flag));
        // Reads one whole-number field of the grade through a member pointer, or gives an empty
        // field where the row has no grade, so that it is not mistaken for a zero.
        const auto number = [&](int Grading::Grade::*field) {
            return row.grade ? QString::number((*row.grade).*field) : QString();
        };
        const QString stepsRight =
            row.grade && row.grade->stepsRight ? QString::number(*row.grade->stepsRight) : QString();
        const QString answer = row.grade && row.grade->answerRight ? QString::number(*row.grade->answerRight ? 1 : 0)
                                                                   : QString();
        lines << QStringList{csvField(utf8(row.file), true),
                             csvField(utf8(row.student), true),
                             csvField(utf8(row.group), true),
                             csvField(utf8(row.variant), true),
                             stepsRight,
                             number(&Grading::Grade::steps),
                             number(&Grading::Grade::retakes),
                             answer,
                             flags.join(QLatin1Char(' ')),
                             csvField(remarks(row).join(QStringLiteral("; ")), true)}
                     .join(QLatin1Char(','));
    }
    // The mark is put before the encoded bytes, and the last line gets its CRLF too, since join
    // only places it between lines.
    return "\xEF\xBB\xBF" + (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

ReportDocument pdf(const std::vector<Grading::Row> &rows, const QString &group, int variants, int reports)
{
    // A path that ends in a slash has an empty file name, so "groups/a/" is shown whole where
    // "groups/a" is shown as "a".
    const QString name = QFileInfo(group).fileName().isEmpty() ? group : QFileInfo(group).fileName();
    const QString title = translated(QT_TRANSLATE_NOOP("ClassTable", "Оценки группы «%1»")).arg(name);
    ReportLayout layout;
    // The folder's name is escaped because the heading is HTML, where a < or & in it would be read
    // as markup. The document's own title takes it as plain text.
    QString heading = ReportLayout::title(title.toHtmlEscaped());
    const QString made = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    heading += ReportLayout::paragraph(
        translated(QT_TRANSLATE_NOOP("ClassTable", "Вариантов в группе: %1, отчётов: %2. Составлено: %3."))
            .arg(variants)
            .arg(reports)
            .arg(made));
    heading += ReportLayout::paragraph(translated(QT_TRANSLATE_NOOP(
        "ClassTable", "Шаги верно — шаги, прогноз которых верен с первой проверки, из всех шагов работы схемы; "
                      "повторы — проверки шагов, проверенных раньше; ответ — первый записанный. Оценки вычислены "
                      "заново по заданию и прогнозам из записи работы в каждом отчёте.")));
    layout.addText(heading);

    std::vector<QStringList> texts;
    QStringList captions;
    for (const char *caption : kCaptions)
        captions << translated(caption);
    // The captions go in as row 0, so that columnWidths leaves room for them even above narrow
    // cells.
    texts.push_back(captions);
    for (std::size_t i = 0; i < rows.size(); ++i)
        texts.push_back(rowTexts(static_cast<int>(i) + 1, rows[i]));
    const std::vector<int> widths = columnWidths(texts, layout.width());
    std::vector<PageFlow::Block> blocks;
    // Starts at 1 because the captions are handed to addRows separately, as a shaded header block.
    for (std::size_t i = 1; i < texts.size(); ++i)
        blocks.push_back(rowBlock(texts[i], widths, nullptr));
    layout.addRows(ReportLayout::sectionTitle(translated(QT_TRANSLATE_NOOP("ClassTable", "Таблица оценок"))),
                   rowBlock(captions, widths, &kHeaderFill), blocks);
    return ReportDocument(title, layout);
}

} // namespace ClassTable
