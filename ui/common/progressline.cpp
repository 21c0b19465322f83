/*
 * Builds one text from the engine's counters and gives it to both the label's caption and its
 * accessible name, so the two agree. Nothing here follows the engine by itself: showProgressOf()
 * must be called again after its counters change.
 */
#include "common/progressline.h"

#include "core/clockedengine.h"
#include "widgets/controls.h"

#include <QCoreApplication>
#include <QLabel>

ProgressLine::ProgressLine(QWidget *parent, QPoint at)
    : label_(Controls::label(parent, {kName, {at, QSize(1, 13)}}))
{
}

void ProgressLine::showProgressOf(const ClockedEngine &engine)
{
    // The press count, not the step count, decides whether a phase is named.
    const QString text = engine.pressCount() > 0
                             ? QCoreApplication::translate("ProgressLine", "Шаг %1 из %2, фаза %3")
                                   .arg(engine.stepCount())
                                   .arg(engine.stepsOfRun())
                                   .arg(engine.phase())
                             : QCoreApplication::translate("ProgressLine", "Шаг %1 из %2")
                                   .arg(engine.stepCount())
                                   .arg(engine.stepsOfRun());
    Controls::setCaption(label_, text);
    label_->setAccessibleName(text);
}
