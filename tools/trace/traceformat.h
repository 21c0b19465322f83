#pragma once

#include <iosfwd>
#include <string_view>

struct Trace;

enum class TraceFormat { Text, Csv, Json, WaveDrom, Svg, Png };

// Reads "text", "csv", "json", "wavedrom", "svg" or "png"; false for
// anything else.
bool parseTraceFormat(std::string_view name, TraceFormat &format);

// The picture formats, which are drawn with the fonts of a QGuiApplication.
bool isPicture(TraceFormat format);

void writeTrace(std::ostream &out, const Trace &trace, TraceFormat format);
