#pragma once

#include "widgets/returnform.h"

// The frame every standard-cell view shares: one menu item that shows the
// circuit window again. The cell drawings come with each circuit.
class StandardCellForm : public ReturnForm {
    Q_OBJECT

public:
    using ReturnForm::ReturnForm;

    // The designed return items: one blank, or two in some windows.
    static constexpr Item kReturnItem{"N1", "Показать принципиальную схему"};
    static constexpr Item kReturnItemTwoBlanks{"N1", "Показать принципиальную  схему"};
};
