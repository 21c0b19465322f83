#pragma once

#include "report/pageflow.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class ReplayedRun;

// Who and when a report is for; the names may be left empty.
struct ReportHeading {
    QString student;
    QString group;
    QDate date;
};

// The report of a run up to its present press, as vector pages, A4
// portrait: a header with the program, the date and the student; the
// run's set-up; the circuit as its window shows it; the table of presses,
// continued over pages where long; the timing diagram; and, once the run
// has ended, the result with its check. The program's PDF and print and
// the trace's PDF are all drawn from here. The circuit is recorded as the
// document is made; the timing diagram reads the run as the pages are
// drawn, so the run must outlive the document.
class ReportDocument {
public:
    // The page in the units the report is laid out in: pixels of 1/96 inch.
    static const QSize kPage;

    ReportDocument(const ReplayedRun &run, const ReportHeading &heading);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Draws the pages on a PDF writer or a printer that paints the whole
    // sheet from its top left corner, scaled to the sheet. False where the
    // device could not be painted on.
    bool print(QPagedPaintDevice &device) const;
    // The pages as a PDF file.
    QByteArray pdf() const;

private:
    void paintFooter(QPainter &painter, int page) const;

    QString title_;
    std::vector<PageFlow::Page> pages_;
};
