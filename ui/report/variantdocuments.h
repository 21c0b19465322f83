#pragma once

#include "report/reportdocument.h"

#include <vector>

struct Task;

// The documents of a group's variants, each variant a section that starts
// a page of its own under the task's title. Every task names its circuit.
namespace VariantDocuments {

// The answer key: each task, its table of presses, its result and the
// check of the result.
ReportDocument answers(const std::vector<Task> &tasks);
// What the students fill in: each task, its circuit before the first press
// of "Шаг", its table of presses with a numbered row for every press of the
// run and the other boxes blank, blanks for the result, and the table of
// "Проверь себя" with a numbered row for every step and the other boxes
// blank.
ReportDocument worksheets(const std::vector<Task> &tasks);

} // namespace VariantDocuments
