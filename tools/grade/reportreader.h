#pragma once

#include "core/grading.h"

#include <cstddef>
#include <string>

// A report handed in, read as the grader takes it: a PDF file that the
// program saved, with its run's record attached, or a record file alone
// (.lsc-run), as the web edition offers it for download. What it holds is
// found by its first bytes, whatever its name.
namespace ReportReader {

// A report is some hundred kilobytes; anything near this is not one.
inline constexpr std::size_t kMaxSize = 64 * 1024 * 1024;

// The report at path, with its record, or why none could be read from it.
Grading::Report read(const std::string &path);

} // namespace ReportReader
