#include "classtable.h"

#include "language/language.h"
#include "report/reportlayout.h"
#include "widgets/appearance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QTextLayout>

#include <memory>
#include <numeric>

namespace {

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

// What the notes say of one flag, or of every flag, joined.
QStringList notesOf(const Grading::Row &row, std::optional<Grading::Flag> flag)
{
    QStringList notes;
    for (const Grading::Note &note : row.notes) {
        if (!flag || note.flag == *flag)
            notes << text(note.text);
    }
    return notes;
}

QString csvField(QString field, bool text)
{
    if (text && !field.isEmpty() && QStringLiteral("=+-@").contains(field.front()))
        field.prepend(QLatin1Char('\''));
    const bool quoted = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
                        || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))
                        || field.startsWith(QLatin1Char(' ')) || field.endsWith(QLatin1Char(' '));
    if (!quoted)
        return field;
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

// The columns of the printed table, in pixels of the report's page.
struct Column {
    const char *caption;
    int width;
};
const Column kPrinted[] = {
    {QT_TRANSLATE_NOOP("ClassTable", "№"), 26},          {QT_TRANSLATE_NOOP("ClassTable", "Студент, отчёт"), 146},
    {QT_TRANSLATE_NOOP("ClassTable", "Группа"), 66},     {QT_TRANSLATE_NOOP("ClassTable", "Вариант"), 50},
    {QT_TRANSLATE_NOOP("ClassTable", "Шаги верно"), 60}, {QT_TRANSLATE_NOOP("ClassTable", "Повторы"), 52},
    {QT_TRANSLATE_NOOP("ClassTable", "Ответ"), 52},      {QT_TRANSLATE_NOOP("ClassTable", "Отметки"), 214},
};
constexpr int kPadding = 3;
constexpr int kLeastRowHeight = 18;
// A row of a hostile report is cut to this, so that it fits on a page.
constexpr int kMostRowHeight = 300;
constexpr QColor kRule{0x60, 0x60, 0x60};
constexpr QColor kHeaderFill{0xE4, 0xE4, 0xE4};

QFont tableFont()
{
    QFont font = Appearance::font(Appearance::Font::Dialog);
    font.setPixelSize(11);
    return font;
}

// A box's text laid out in lines of its width, between words or, for a
// word too long, anywhere.
struct Laid {
    std::shared_ptr<QTextLayout> layout;
    int height;
};

Laid laid(QString text, const QFont &font, int width)
{
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    auto layout = std::make_shared<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width - 2 * kPadding);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return {.layout = layout, .height = qCeil(y)};
}

// One row of boxes, each text laid out in its column.
PageFlow::Block rowBlock(const QStringList &texts, const QColor *fill)
{
    const QFont font = tableFont();
    std::vector<Laid> boxes;
    int height = kLeastRowHeight;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        boxes.push_back(laid(texts[i], font, kPrinted[i].width));
        height = std::max(height, boxes.back().height + 2 * kPadding);
    }
    height = std::min(height, kMostRowHeight);
    const std::optional<QColor> background = fill ? std::optional(*fill) : std::nullopt;
    return {.height = height, .paint = [boxes, height, background](QPainter &painter, QPoint at) {
                painter.save();
                int x = at.x();
                for (std::size_t i = 0; i < boxes.size(); ++i) {
                    const QRect box(x, at.y(), kPrinted[i].width, height);
                    if (background)
                        painter.fillRect(box, *background);
                    painter.setPen(QPen(kRule, 0.5));
                    painter.drawRect(box);
                    painter.setPen(Qt::black);
                    painter.save();
                    painter.setClipRect(box.adjusted(1, 1, -1, -1));
                    boxes[i].layout->draw(&painter, QPointF(box.x() + kPadding, box.y() + kPadding));
                    painter.restore();
                    x += kPrinted[i].width;
                }
                painter.restore();
            }};
}

QStringList rowTexts(int number, const Grading::Row &row)
{
    QString who = utf8(row.student).simplified();
    if (who.isEmpty())
        who = QStringLiteral("—");
    if (!row.file.empty())
        who += QLatin1Char('\n') + QFileInfo(utf8(row.file)).fileName();
    QString steps;
    QString retakes;
    QString answer;
    if (row.grade) {
        steps = translated("%1 из %2").arg(row.grade->stepsRight).arg(row.grade->steps);
        retakes = QString::number(row.grade->retakes);
        answer = !row.grade->answerRight ? QStringLiteral("—")
                 : *row.grade->answerRight ? translated("верно")
                                           : translated("неверно");
    }
    QStringList marks;
    for (const Grading::Flag flag : row.flags) {
        const QStringList notes = notesOf(row, flag);
        marks << (notes.isEmpty() ? text(Grading::description(flag))
                                  : translated("%1: %2").arg(text(Grading::description(flag)),
                                                             notes.join(QStringLiteral("; "))));
    }
    return {QString::number(number), who,    utf8(row.group).simplified(), utf8(row.variant), steps, retakes,
            answer,                  marks.join(QLatin1Char('\n'))};
}

} // namespace

namespace ClassTable {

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
        const auto number = [&](int Grading::Grade::*field) {
            return row.grade ? QString::number((*row.grade).*field) : QString();
        };
        const QString answer = row.grade && row.grade->answerRight ? QString::number(*row.grade->answerRight ? 1 : 0)
                                                                   : QString();
        QStringList notes;
        for (const Grading::Note &note : row.notes)
            notes << translated("%1: %2").arg(text(Grading::description(note.flag)), text(note.text));
        lines << QStringList{csvField(utf8(row.file), true),
                             csvField(utf8(row.student), true),
                             csvField(utf8(row.group), true),
                             csvField(utf8(row.variant), true),
                             number(&Grading::Grade::stepsRight),
                             number(&Grading::Grade::steps),
                             number(&Grading::Grade::retakes),
                             answer,
                             flags.join(QLatin1Char(' ')),
                             csvField(notes.join(QStringLiteral("; ")), true)}
                     .join(QLatin1Char(','));
    }
    return "\xEF\xBB\xBF" + (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

ReportDocument pdf(const std::vector<Grading::Row> &rows, const QString &group, int variants, int reports)
{
    const QString name = QFileInfo(group).fileName().isEmpty() ? group : QFileInfo(group).fileName();
    const QString title = translated("Оценки группы «%1»").arg(name);
    ReportLayout layout;
    QString heading = ReportLayout::title(title.toHtmlEscaped());
    const QString made = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    heading += ReportLayout::paragraph(
        translated("Вариантов в группе: %1, отчётов: %2. Составлено: %3.").arg(variants).arg(reports).arg(made));
    heading += ReportLayout::paragraph(
        translated("Шаги верно — шаги, прогноз которых верен с первой проверки, из всех шагов работы схемы; повторы — "
                   "проверки шагов, проверенных раньше; ответ — первый записанный. Оценки вычислены заново по "
                   "заданию и прогнозам из записи работы в каждом отчёте."));
    layout.addText(heading);

    QStringList captions;
    for (const Column &column : kPrinted)
        captions << translated(column.caption);
    std::vector<PageFlow::Block> blocks;
    for (std::size_t i = 0; i < rows.size(); ++i)
        blocks.push_back(rowBlock(rowTexts(static_cast<int>(i) + 1, rows[i]), nullptr));
    layout.addRows(ReportLayout::sectionTitle(translated("Таблица оценок")), rowBlock(captions, &kHeaderFill), blocks);
    return ReportDocument(title, layout);
}

} // namespace ClassTable
