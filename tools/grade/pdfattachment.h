#pragma once

#include "core/message.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

// A file that a PDF document carries as an attachment, read by poppler in a
// child process of its own: a document, however malformed, may crash or
// loop the library there, and the grader only learns that it could not be
// read. The child has a few seconds of processor time and a bounded memory,
// and is killed when it takes longer than that on the clock.
//
// The child is forked, so the caller must not yet run other threads: the
// grader reads every report before Qt's drawing starts.
namespace PdfAttachment {

// The file named `name` in the PDF document, of at most maxSize bytes, or
// why it could not be had.
std::variant<std::string, Message> read(std::string_view pdf, std::string_view name, std::size_t maxSize);

} // namespace PdfAttachment
