#pragma once

#include <QWidget>

#include <vector>

class ClockedEngine;
class Exercise;
class QLabel;
class QLineEdit;
class QPushButton;

// Where the student writes the result of a run made in the exercise mode,
// two lines under the circuit. While the answer is due: "Ответ: b(x) =" and
// a field, "r(x) =" and a second field where the circuit leaves a
// remainder, "Проверить", and under them a hint, or the message that
// refuses what was typed. Once the answer is given: what was written, each
// polynomial marked right or wrong, and under it the run's own result.
class AnswerLine : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 40;

    AnswerLine(QWidget *parent, const ClockedEngine &engine, const Exercise &exercise);

    // Whether the exercise has an answer to ask for or to show.
    bool wanted() const;
    // Shows the answer due or given, as the exercise stands; a fresh answer
    // due starts from empty fields and takes the keyboard focus.
    void showAnswer();
    // Hidden until the next answer, which starts afresh.
    void takeDown();

signals:
    // The result written, exponents highest first; remainder empty where
    // the circuit leaves none.
    void answered(const std::vector<int> &product, const std::vector<int> &remainder);

private:
    // Reads both fields, as "Проверить" and Enter in the last field do.
    void check();
    void showGiven();
    void showMessage(const QString &text, bool refusal);
    // Both lines as wide as the widest control on either.
    void fit();

    const ClockedEngine &engine_;
    const Exercise &exercise_;
    QWidget *due_;
    QLineEdit *product_;
    QLineEdit *remainder_ = nullptr;
    QLabel *message_;
    QWidget *given_;
    QLabel *marks_;
    QLabel *result_;
    // Whether the fields were asking at the last showing.
    bool asking_ = false;
};
