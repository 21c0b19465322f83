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

// "Верно: 4 из 5": the steps predicted wholly right, out of those predicted.
inline QString score(const Exercise &exercise)
{
    return QCoreApplication::translate("ExerciseMarks", "Верно: %1 из %2")
        .arg(exercise.rightSteps())
        .arg(exercise.predictedSteps());
}

} // namespace ExerciseMarks
