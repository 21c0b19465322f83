#pragma once

#include <QString>

#include <optional>

struct VariantsRequest;

// Writes a group's variants into the request's folder, made where missing:
// variant-01.lsc, variant-02.lsc, ..., the answer key answers.pdf and the
// worksheets worksheets.pdf, each file whole or not at all. The same
// request writes the same files, byte for byte. Needs a QApplication for
// the PDF files. Returns why a file could not be written, in Russian, or
// nothing when all were.
std::optional<QString> writeVariantFolder(const VariantsRequest &request);
