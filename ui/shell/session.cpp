/*
 * Makes the program's windows and, when another language is chosen, makes them again. Each start()
 * replaces the set and listens to the new start window, so the next choice is heard too.
 */
#include "shell/session.h"

#include "files/settingsfile.h"
#include "files/visiblepath.h"
#include "shell/startwindow.h"
#include "shell/windowset.h"
#include "widgets/messagebox.h"

#include <QTimer>

Session::Session(Language::Choice language)
{
    start(language);
}

// Defined here, where WindowSet is a complete type, as the unique_ptr needs to delete it.
Session::~Session() = default;

void Session::start(Language::Choice language)
{
    windows_ = startProgram(language);
    connect(windows_->startWindow(), &StartWindow::languageChosen, this, [this](Language::Choice chosen) {
        // The choice comes from a window about to be made anew.
        QTimer::singleShot(0, this, [this, chosen] {
            // Started first, so that a failure to remember is told over the new start window.
            start(chosen);
            remember(chosen);
        });
    });
}

void Session::remember(Language::Choice language)
{
    const std::optional<QString> failure = Language::remember(language);
    // Once: every later choice would be refused for the same reason.
    if (!failure || notRememberedTold_)
        return;
    notRememberedTold_ = true;
    MessageBox::information(windows_->startWindow(),
                            tr("Выбранный язык не запомнен до следующего запуска: не удалось записать настройки "
                               "в файл «%1»: %2.")
                                .arg(visiblePath(SettingsFile::path()), *failure));
}

#include "moc_session.cpp"
