#pragma once

#include <iosfwd>
#include <string_view>

struct Trace;

enum class TraceFormat { Text, Csv, Json, WaveDrom, Svg, Png, Pdf };

// Reads "text", "csv", "json", "wavedrom", "svg", "png" or "pdf"; false for
// anything else.
bool parseTraceFormat(std::string_view name, TraceFormat &format);

// The formats drawn with Qt: the pictures and the report, which need a
// QApplication.
bool isDrawn(TraceFormat format);

void writeTrace(std::ostream &out, const Trace &trace, TraceFormat format);
