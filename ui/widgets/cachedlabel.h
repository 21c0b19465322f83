#pragma once

#include <QLabel>
#include <QPixmap>

#include <memory>

class QTextDocument;

// A label that keeps its text laid out and drawn between repaints, and lays
// it out and draws it again only when the text, the font, the colour or the
// screen's pixel ratio has changed: a circuit window repaints every label at
// every press of "Шаг", far more often than most of them change. Rich text
// has its superscripts set in the font of the designed exponent labels,
// their feet on the top of the x before them, where rich text itself would
// set them in two thirds of the label's font, digits four pixels tall. The
// picture is a bitmap, for the screen.
class CachedLabel : public QLabel {
public:
    explicit CachedLabel(QWidget *parent);
    ~CachedLabel() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool rich() const;
    // Lays rich text out where it has changed since the last time.
    void layOut() const;

    mutable std::unique_ptr<QTextDocument> document_;
    mutable QString laidOut_;
    // Room above the first line for exponents raised above its ascent.
    mutable int headroom_ = 0;
    // The picture, and the text, size, ratio and colour it was drawn for.
    QPixmap picture_;
    QString drawn_;
    QSize drawnSize_;
    qreal drawnRatio_ = 0;
    QColor drawnColour_;
};
