#pragma once

#include "core/exercise.h"

#include <QCoreApplication>
#include <QString>
#include <Qt>

// How the exercise mode marks its checks, wherever a window or a report
// shows a prediction or a check of one.
namespace ExerciseMarks {

inline constexpr Qt::GlobalColor kPredicted = Qt::darkMagenta;
inline constexpr Qt::GlobalColor kRight = Qt::darkGreen;
inline constexpr Qt::GlobalColor kWrong = Qt::red;

// "Верно: 3 из 5": the steps whose first prediction was wholly right, out
// of the steps predicted; "Верно: 3 из 5 (повторов: 2)" once steps were
// predicted again.
inline QString score(const Exercise &exercise)
{
    const QString counted = QCoreApplication::translate("ExerciseMarks", "Верно: %1 из %2")
                                .arg(exercise.rightSteps())
                                .arg(exercise.predictedSteps());
    if (exercise.retakes() == 0)
        return counted;
    return QCoreApplication::translate("ExerciseMarks", "%1 (повторов: %2)").arg(counted).arg(exercise.retakes());
}

// Whether the exercise holds anything the student did: a step checked or
// an answer given.
inline bool holdsChecks(const Exercise &exercise)
{
    return !exercise.attempts().empty() || !exercise.answers().empty();
}

} // namespace ExerciseMarks
