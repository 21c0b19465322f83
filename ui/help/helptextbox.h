#pragma once

#include <QTextEdit>

#include <vector>

struct ControlSpec;

// A borderless rich-text box holding one help text: each line of the text is
// a line of the box, and a line wider than the box wraps at its right edge.
// The box shows whole lines only: its text area ends where the last line
// that fits ends, and it scrolls from line to line.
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

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Where each line of the box begins and ends, in the text's pixels from
    // its top, wrapped lines included.
    struct LineSpan {
        int top;
        int bottom;
    };
    std::vector<LineSpan> lineSpans() const;
    void fitWholeLines();
    void scrollToLine(int value);
};
