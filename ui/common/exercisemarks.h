#pragma once

#include <Qt>

// The colours of the exercise mode, wherever the window shows a prediction
// or a check of one.
namespace ExerciseMarks {

inline constexpr Qt::GlobalColor kPredicted = Qt::darkMagenta;
inline constexpr Qt::GlobalColor kRight = Qt::darkGreen;
inline constexpr Qt::GlobalColor kWrong = Qt::red;

} // namespace ExerciseMarks
