/*
 * Ties a line edit to the polynomial an entry window holds. One flag, typed_, carries the state
 * between them: an edit by the user sets it, showHeld clears it, and enterTyped parses the line
 * only while it is set. A text that parses leaves through the entered signal; one that doesn't
 * leaves its error in the message label.
 */
#include "input/polynomialfield.h"

#include "language/language.h"

#include <QColor>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

PolynomialField::PolynomialField(QWidget *parent, const Layout &layout, char letter)
    : QObject(parent)
    , line_(new QLineEdit(parent))
    , message_(new QLabel(parent))
{
    Controls::label(parent, layout.caption);

    Controls::place(line_, layout.line);
    line_->setPlaceholderText(tr("x^3 + x + 1 или 1011"));
    line_->setAccessibleName(tr("Многочлен %1(x)").arg(QLatin1Char(letter)));
    line_->installEventFilter(this);
    connect(line_, &QLineEdit::returnPressed, this, &PolynomialField::acceptRequested);
    connect(line_, &QLineEdit::textEdited, this, [this] {
        // textEdited comes from the user's edits and not from setText, so showHeld can fill the
        // line without marking it as typed.
        typed_ = true;
        showMessage({});
    });

    Controls::place(message_, layout.message);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message_->setWordWrap(true);
    // Dark red of the classic sixteen colours: it reads on the grey, where
    // pure red hardly does.
    Controls::setTextColour(message_, QColor(0x80, 0x00, 0x00));
}

int PolynomialField::reach(const Layout &layout)
{
    auto below = [](const ControlSpec &control) { return control.geometry.y() + control.geometry.height(); };
    return std::max({below(layout.caption), below(layout.line), below(layout.message)});
}

void PolynomialField::showHeld(int degree, const SharedState::Coefficients &coefficients)
{
    // Coefficients above the degree may still hold 1, so they are left out: at degree 2 only
    // indices 0 to 2 count.
    const bool any = std::any_of(coefficients.begin(), coefficients.begin() + degree + 1, [](int c) { return c != 0; });
    line_->setText(any ? QString::fromStdString(polynomialText(degree, coefficients)) : QString());
    typed_ = false;
    showMessage({});
}

bool PolynomialField::enterTyped()
{
    if (!typed_)
        return true;
    const PolynomialParse parse = parsePolynomial(line_->text().toStdString());
    if (parse.error) {
        // The first letter up, as a sentence of its own.
        QString message = Language::text(*parse.error);
        message[0] = message[0].toUpper();
        showMessage(message);
        return false;
    }
    // typed_ stays set here; it is showHeld that clears it.
    emit entered(parse.polynomial);
    return true;
}

void PolynomialField::takeFocus()
{
    line_->setFocus();
}

bool PolynomialField::eventFilter(QObject *watched, QEvent *event)
{
    // Alt with a letter is for the window's menus, also where a Latin layout
    // gives the letter as text, which the line would type.
    if (watched == line_ && event->type() == QEvent::KeyPress) {
        // Ctrl with Alt is let through to the line, since Windows reports AltGr that way and some
        // layouts need it to type characters.
        const Qt::KeyboardModifiers modifiers = static_cast<QKeyEvent *>(event)->modifiers();
        if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier)) {
            QCoreApplication::sendEvent(line_->window(), event);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void PolynomialField::showMessage(const QString &message)
{
    message_->setText(message);
    message_->setAccessibleName(message);
}
