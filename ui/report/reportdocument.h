#pragma once

#include "report/pageflow.h"
#include "report/reportlayout.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <vector>

class Exercise;
class QPagedPaintDevice;
class ReplayedRun;

// Who and when a report is for, and of which task; the names and the
// title may be left empty.
struct ReportHeading {
    QString student;
    QString group;
    // When the report is made: its header gives the day and the time, the
    // record it carries the moment.
    QDateTime saved;
    QString task; // the task's title
};

// Pages of a report, A4 portrait, drawn as vectors, each with a footer
// that names the program and the part of the document, and numbers the
// page in the document, or in its sheet. The program's PDF and print and
// the trace's PDF are all drawn from here.
class ReportDocument {
    Q_DECLARE_TR_FUNCTIONS(ReportDocument)

public:
    // Whether a PDF file records when it was written. Without, the same
    // pages give the same file.
    enum class CreationDate { Recorded, LeftOut };

    // The report of a run up to its present press: a header with the
    // program, the time, the student and the task's title; the run's
    // set-up; the circuit as its window shows it; the table of presses,
    // continued over pages where long; the timing diagram; once the run has
    // ended, the result with its check; where the run was made in "Проверь
    // себя" (the exercise, or null for none, has a step checked or an
    // answer), the steps predicted, the result written and the score; and
    // what the record of the run holds besides. Its PDF file carries that
    // record (core/runrecord.h) as an attachment. The timing diagram reads
    // the run as the pages are drawn, so the run must outlive the document.
    ReportDocument(const ReplayedRun &run, const ReportHeading &heading, const Exercise *exercise);
    // Pages laid out elsewhere, with the name of each one's part, under the
    // title a PDF file's properties give.
    ReportDocument(const QString &title, const ReportLayout &layout);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Draws the pages on a PDF writer or a printer that paints the whole
    // sheet from its top left corner, scaled to the sheet. False where the
    // device could not be painted on.
    bool print(QPagedPaintDevice &device) const;
    // The pages as a PDF file.
    QByteArray pdf(CreationDate date = CreationDate::Recorded) const;

private:
    void paintFooter(QPainter &painter, int page) const;

    QString title_;
    // The record of the run, attached to the PDF file; empty for other
    // documents.
    QByteArray record_;
    std::vector<PageFlow::Page> pages_;
    std::vector<ReportLayout::PageMark> marks_;
};
