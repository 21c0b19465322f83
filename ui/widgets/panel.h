#pragma once

#include <QFrame>

class QLabel;

// A raised or lowered panel with a centred caption. Clicks and mouse moves
// on the panel, or on any label placed on it, are reported, and the pointer
// leaving it.
class Panel : public QFrame {
    Q_OBJECT

public:
    enum class Bevel { Raised, Lowered };

    Panel(QWidget *parent, const char *name, const QRect &geometry, Bevel bevel = Bevel::Raised);

    void setCaption(const QString &caption);
    QString caption() const;
    // A label on the panel whose clicks and moves count as the panel's.
    void adoptLabel(QLabel *label);

signals:
    void clicked();
    void mouseMoved();
    void left();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *caption_ = nullptr;
    bool pressed_ = false;
};
