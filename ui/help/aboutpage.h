#pragma once

#include <QWidget>

// The about page of the tabbed help windows: the emblem, the program's name,
// its version with the date of the build, and three contacts whose mail
// addresses, clicked, open the desktop's mail program.
class AboutPage : public QWidget {
    Q_OBJECT

public:
    explicit AboutPage(QWidget *parent = nullptr);
};
