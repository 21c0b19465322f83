#pragma once

#include "core/entrytext.h"
#include "widgets/controls.h"

#include <QObject>

class QLabel;
class QLineEdit;
class QWidget;

// A polynomial typed on one line, in the grammar of the trace and the task
// files, under the buttons of an entry window. It shows what the buttons
// hold; what is typed there is offered to them when the window takes it,
// and what cannot be read is refused with a message under the line, in the
// window, so that the text stays there to be mended. Enter on the line asks
// the window to accept.
class PolynomialField : public QObject {
    Q_OBJECT

public:
    struct Layout {
        ControlSpec caption; // "g(x) =" before the line
        ControlSpec line;
        ControlSpec message; // two lines under it, empty until a refusal
    };

    PolynomialField(QWidget *parent, const Layout &layout, char letter);

    // How far down the window its controls reach.
    static int reach(const Layout &layout);

    // Shows the polynomial held, and forgets what was typed and the message.
    // Empty while no coefficient up to the degree is 1.
    void showHeld(int degree, const SharedState::Coefficients &coefficients);
    // Reads what was typed since the line last showed the polynomial held:
    // false where it was refused. Nothing typed is nothing to refuse.
    bool enterTyped();
    void takeFocus();

signals:
    void entered(const EnteredPolynomial &polynomial);
    void acceptRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMessage(const QString &message);

    QLineEdit *line_;
    QLabel *message_;
    bool typed_ = false;
};
