#include "shell/session.h"

#include "shell/startwindow.h"
#include "shell/windowset.h"

#include <QTimer>

Session::Session(Language::Choice language)
{
    start(language);
}

Session::~Session() = default;

void Session::start(Language::Choice language)
{
    windows_ = startProgram(language);
    connect(windows_->startWindow(), &StartWindow::languageChosen, this, [this](Language::Choice chosen) {
        Language::remember(chosen);
        // The choice comes from a window about to be made anew.
        QTimer::singleShot(0, this, [this, chosen] { start(chosen); });
    });
}

#include "moc_session.cpp"
