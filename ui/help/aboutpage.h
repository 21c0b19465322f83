#pragma once

#include <QWidget>

#include <span>

// The about page of the tabbed help windows: the emblem, the program's name,
// its version with the date of the build, and up to three contacts whose
// mail addresses, clicked, open the desktop's mail program. A contact not
// set shows no line, and without any the mail icon goes too.
class AboutPage : public QWidget {
    Q_OBJECT

public:
    using Contacts = std::span<const char *const, 3>; // an empty address for none

    // With the contacts the build sets.
    explicit AboutPage(QWidget *parent = nullptr);
    AboutPage(QWidget *parent, Contacts contacts);
};
