#pragma once

#include <iosfwd>
#include <string_view>

struct Trace;

enum class TraceFormat { Text, Csv, Json, WaveDrom };

// Reads "text", "csv", "json" or "wavedrom"; false for anything else.
bool parseTraceFormat(std::string_view name, TraceFormat &format);

void writeTrace(std::ostream &out, const Trace &trace, TraceFormat format);
