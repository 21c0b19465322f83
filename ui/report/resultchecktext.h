#pragma once

#include <QCoreApplication>
#include <QString>

struct CircuitDescription;
struct ResultCheck;
struct SharedState;

// The check of a result as the report writes it, in rich text: the two
// sides of the circuit's relation; for a codeword the check bits worked out
// and whether g(x) divides it; and with initial contents what c(x) is and
// how it enters the circuit.
struct ResultCheckText {
    Q_DECLARE_TR_FUNCTIONS(ResultCheckText)

public:
    QString left;
    QString right;
    QString note; // empty without initial contents, but for a codeword

    static ResultCheckText of(const CircuitDescription &circuit, const SharedState &entered, const ResultCheck &check);
};
