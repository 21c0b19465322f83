#pragma once

#include <QWidget>

#include <optional>

// The sign beside a checked bit in "Проверь себя": a tick where it was
// predicted right, a cross where not, in the mark's colour, so that the
// mark reads without its colour too. It lets the mouse through to what
// lies beneath.
class CheckSign : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kSize{7, 7};

    explicit CheckSign(QWidget *parent);

    // The sign of a bit predicted right or wrong; hidden for none.
    void showMark(std::optional<bool> right);
    std::optional<bool> mark() const { return right_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<bool> right_;
};
