#pragma once

#include "widgets/returnform.h"

// What every help window shares: the one menu item "Убрать справку", which
// shows the window the help was opened from again.
class HelpWindow : public ReturnForm {
    Q_OBJECT

public:
    static constexpr const char *kCaption = QT_TRANSLATE_NOOP("Design", "Справка");

    explicit HelpWindow(const FormFrame &frame);
};
