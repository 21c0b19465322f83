#pragma once

#include <QString>

#include <optional>

struct VariantsRequest;

// Writes a group's variants into the request's folder, in place of the
// group it held: variant-01.lsc, variant-02.lsc, ..., the answer key
// answers.pdf, the worksheets worksheets.pdf and the manifest, the whole
// group or nothing of it (see GroupFolder). The same request writes the
// same files, byte for byte. Needs a QApplication for the PDF files.
// Returns why the group could not be written, in the language installed,
// or nothing when it was.
std::optional<QString> writeVariantFolder(const VariantsRequest &request);
