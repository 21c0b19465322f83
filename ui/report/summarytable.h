#pragma once

#include "report/pageflow.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <vector>

class ReplayedRun;

// The answers of a whole group on one page: a row a variant, with its
// number, its student where the group has a roster, its circuit, and g(x),
// a(x), b(x) and r(x) as their coefficients, the highest first. A long
// group stands in two or three tables side by side where that lets it be
// drawn larger, and is drawn smaller where it would not fit the room
// otherwise.
class SummaryTable {
    Q_DECLARE_TR_FUNCTIONS(SummaryTable)

public:
    struct Variant {
        QString number;  // "07"
        QString student; // empty without a roster
        const ReplayedRun *run; // the whole run
    };

    SummaryTable(const std::vector<Variant> &variants, QSize room);

    PageFlow::Block block() const { return block_; }

private:
    PageFlow::Block block_;
};
