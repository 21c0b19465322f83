#pragma once

#include "language/language.h"

#include <QObject>

#include <memory>

class WindowSet;

// The program as it runs: its windows in the language the user prefers.
// A language chosen in the start window is remembered for the next start,
// and every window is made anew in it, the start window shown. Where the
// choice cannot be remembered, the start window says so, once.
class Session : public QObject {
    Q_OBJECT

public:
    explicit Session(Language::Choice language);
    ~Session() override;

    WindowSet &windows() { return *windows_; }

private:
    void start(Language::Choice language);
    void remember(Language::Choice language);

    std::unique_ptr<WindowSet> windows_;
    bool notRememberedTold_ = false;
};
