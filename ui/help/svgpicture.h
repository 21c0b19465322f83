#pragma once

#include <QImage>
#include <QWidget>

struct ControlSpec;

// A picture drawn from its vector source at the screen's own resolution,
// unscaled from the widget's top-left corner; the widget's frame clips it.
// Qt's SVG image plugin draws it, loaded with the first picture shown, so
// that the program does not load the SVG library at every start.
class SvgPicture : public QWidget {
    Q_OBJECT

public:
    SvgPicture(QWidget *parent, const ControlSpec &control, const QString &source);

    // The picture's own size, which may be larger than its frame.
    QSize pictureSize() const { return size_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString source_;
    QSize size_;
    // As drawn for the pixel ratio of the last paint.
    QImage drawn_;
};
