#pragma once

#include "core/taskfile.h"
#include "report/reportdocument.h"

#include <QString>

#include <cstdint>
#include <vector>

// The documents of a group's variants: each variant a part that starts a
// page of its own under the task's title. Every task names its circuit.
namespace VariantDocuments {

struct Variant {
    Task task; // titled
    QString student; // empty without a roster
    QString group;   // the student's, where the roster gives it
};

// How the group was made, as its manifest records it.
struct Group {
    std::uint32_t seed;
    QString options;
    QString programVersion;
    int drawVersion;
};

// The answer key: a page with the group's making and a table of every
// variant's task and result; then each task, its table of presses, its
// result and the check of the result.
ReportDocument answers(const std::vector<Variant> &variants, const Group &group);
// What the students fill in, a sheet a variant, to print on both sides:
// every page begins with the variant's title and the student's name and
// group, blank to write in where the group has no roster, and the sheet
// takes an even number of pages, numbered in it. Then the task, its circuit
// before the first press of "Шаг" on no ground, its table of presses with a
// row for every press of the run, numbered with its step and phase and the
// other boxes blank, blanks for the result, and the table of "Проверь
// себя" with a numbered row for every step and the other boxes blank; the
// rows as high as handwriting needs.
ReportDocument worksheets(const std::vector<Variant> &variants);

} // namespace VariantDocuments
