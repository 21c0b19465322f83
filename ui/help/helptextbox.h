#pragma once

#include <QTextEdit>

struct ControlSpec;

// A borderless rich-text box holding one help text: each line of the text is
// a line of the box, and a line wider than the box wraps at its right edge.
class HelpTextBox : public QTextEdit {
    Q_OBJECT

public:
    enum class Look {
        Still,     // white and disabled: nothing to select, nothing to scroll
        Scrolling, // silver, read-only, with a vertical scroll bar
    };

    HelpTextBox(QWidget *parent, const ControlSpec &control, const QStringList &lines, Look look);

    // The lines of a help text kept as UTF-8, each ended by a line feed.
    static QStringList read(const QString &resource);
};
