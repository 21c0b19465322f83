#pragma once

#include "core/grading.h"

#include <QString>

#include <variant>
#include <vector>

// The variants of a group, as lsc-trace --variants wrote them into its
// folder. Where the folder holds the group's manifest (lsc-group.txt), the
// variants are those it names, in its order, with the students of its
// roster; otherwise the task files variant-01.lsc, variant-02.lsc, ...,
// numbered as their names are.
namespace GroupFolder {

// The variants, or why the folder could not be read, in the language
// installed.
std::variant<std::vector<Grading::Variant>, QString> read(const QString &folder);

} // namespace GroupFolder
