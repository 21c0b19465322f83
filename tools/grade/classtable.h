#pragma once

#include "core/grading.h"
#include "report/reportdocument.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The class table, a row for each report or student, as the grader writes
// it: CSV for a spreadsheet or a course system, and the same for print.
namespace ClassTable {

// The keys of the CSV's columns, the same in every language: the report
// as named on the command line, the student and the group from its
// record, the variant solved, the steps right at their first check, the
// steps of the run, the retakes, whether the first answer was right, the
// flags by their names, and the notes that say why, in the language
// installed.
inline constexpr const char *kColumns[] = {"file",    "name",    "group",        "variant", "steps_right",
                                           "steps",   "retakes", "answer_right", "flags",   "notes"};

// RFC 4180: UTF-8 with a byte-order mark, by which spreadsheets know the
// encoding, commas, CRLF line ends, and a field in double quotes where it
// holds a comma, a quote, a line end or blanks at its ends. A text that
// begins with =, +, - or @ is led by an apostrophe, so that no spreadsheet
// takes a student's name for a formula. answer_right is 1, 0, or empty
// where no answer was written; steps_right is empty where no step was
// checked, and the numbers where no record was read.
QByteArray csv(const std::vector<Grading::Row> &rows);

// The table on A4 pages under a heading that names the group's folder,
// with the numbers of its variants and of the reports graded; its columns
// as wide as their contents.
ReportDocument pdf(const std::vector<Grading::Row> &rows, const QString &group, int variants, int reports);

} // namespace ClassTable
