#pragma once

#include "widgets/controls.h"

#include <QFont>
#include <QWidget>

#include <array>
#include <span>

// The about page of the tabbed help windows: the emblem, the program's name,
// its version with the date of the build, and up to three contacts whose
// mail addresses, clicked, open the desktop's mail program. A contact not
// set shows no line, and without any the mail icon goes too.
class AboutPage : public QWidget {
    Q_OBJECT

public:
    using Contacts = std::span<const char *const, 3>; // an empty address for none

    // Where everything stands; the version, the date and the contacts are
    // the build's, written into the labels of the table.
    struct Design {
        ControlSpec emblem;
        ControlSpec mailIcon;
        std::array<ControlSpec, 2> title;
        ControlSpec version;
        std::array<ControlSpec, 3> contacts;
    };
    static const Design &design();
    // The designed faces of the title, and of the version and the contacts.
    static QFont titleFont();
    static QFont textFont();

    // With the contacts the build sets.
    explicit AboutPage(QWidget *parent = nullptr);
    AboutPage(QWidget *parent, Contacts contacts);
};
