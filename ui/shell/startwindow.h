#pragma once

#include "language/language.h"
#include "widgets/controls.h"
#include "widgets/form.h"

// The start window, the program's main window: a picture, "Вход" into the
// g(x) entry, "Открыть задание…" and "Выход", and the other language.
// Closing it ends the program, and nothing else does.
class StartWindow : public Form {
    Q_OBJECT

public:
    // The picture fills the client area; "Вход" has an arrow up, "Выход" an
    // arrow down.
    struct Design {
        FormFrame frame;
        ControlSpec picture;
        ControlSpec enter;
        ControlSpec exit;
        ControlSpec openTask;
        ControlSpec language;
    };
    static const Design &design();

    StartWindow();

    void closeForm() override;

signals:
    void enterRequested();
    void openTaskRequested();
    void exitRequested();
    // Another language than the one the windows speak.
    void languageChosen(Language::Choice language);
    // The program is to end.
    void closed();

private:
    void addLanguageChoice();
};
