#pragma once

#include <QSvgRenderer>
#include <QWidget>

struct ControlSpec;

// A picture drawn from its vector source at the screen's own resolution,
// unscaled from the widget's top-left corner; the widget's frame clips it.
class SvgPicture : public QWidget {
    Q_OBJECT

public:
    SvgPicture(QWidget *parent, const ControlSpec &control, const QString &source);

    // The picture's own size, which may be larger than its frame.
    QSize pictureSize() const { return renderer_.defaultSize(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer renderer_;
};
