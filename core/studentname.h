#pragma once

#include <string>
#include <string_view>

// When two names are one student's: a student types their name as they
// please, and a roster, a record and a title may each spell it otherwise.
// Names are the same where they differ only in the case of their letters
// (Latin and Cyrillic), "ё" against "е" and the blanks: blanks at the ends
// do not count, and a run of blanks inside counts as one. The roster
// refuses two such names, the grader takes them for one student, and a
// report's name does not repeat one that its title holds.
namespace StudentName {

// The name with its letters in lower case, "ё" as "е", blanks trimmed and
// run together: two names are the same where their keys are.
std::string key(std::string_view name);

bool same(std::string_view one, std::string_view other);

// Whether the text holds the name, read so: "Вариант 05 — Лебедев Фёдор"
// holds "лебедев федор". An empty name is held by every text.
bool heldIn(std::string_view text, std::string_view name);

} // namespace StudentName
