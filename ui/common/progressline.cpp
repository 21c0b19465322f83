#include "common/progressline.h"

#include "core/clockedengine.h"
#include "widgets/controls.h"

#include <QLabel>

ProgressLine::ProgressLine(QWidget *parent, QPoint at)
    : label_(Controls::label(parent, {kName, {at, QSize(1, 13)}}))
{
}

void ProgressLine::showProgressOf(const ClockedEngine &engine)
{
    QString text = QStringLiteral("Шаг %1 из %2").arg(engine.stepCount()).arg(engine.stepsOfRun());
    if (engine.pressCount() > 0)
        text += QStringLiteral(", фаза %1").arg(engine.phase());
    Controls::setCaption(label_, text);
    label_->setAccessibleName(text);
}
