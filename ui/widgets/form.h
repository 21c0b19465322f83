#pragma once

#include <QWidget>

class QAction;
class QMenu;
class QMenuBar;
class QVBoxLayout;

// How a window is framed, where it stands and how large it is, as designed.
struct FormFrame {
    enum class Border { Fixed, Sizeable };
    enum Button {
        NoButtons = 0,
        SystemMenu = 1, // the system menu brings the close box
        Minimize = 2,
        Maximize = 4,
        Help = 8,
    };

    const char *name;    // the class name, used as objectName
    const char *caption;
    QPoint position;
    // The client area for fixed borders, the outer size for sizeable ones.
    QSize size;
    Border border = Border::Fixed;
    int buttons = NoButtons;
    bool hasMenu = true;
};

// A window of the program. Controls are placed on client() in the designed
// pixel positions; the menu bar, where there is one, lies above it. A plain
// widget with the menu bar in its layout rather than a main window, whose
// docks and tool bars no window has: a main window's code alone takes a
// third of a megabyte of memory at start-up.
//
// Windows are never destroyed while the program runs. They move between
// shown and hidden with showForm(), hideForm() and closeForm(); the caption's
// close box only reports closeBoxPressed(), and the window set decides what
// it does.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(const FormFrame &frame);

    QWidget *client() const { return client_; }
    // The menu bar; nullptr for a window without one.
    QMenuBar *menuBar() const { return menuBar_; }
    QWidget *menuWidget() const;
    // What fills the window under the menu bar: client() unless replaced.
    QWidget *centralWidget() const { return central_; }
    // Puts a widget in its place, or takes it out for the caller to keep.
    void setCentralWidget(QWidget *widget);
    QWidget *takeCentralWidget();

    // Visible, in front and active; runs the activation handler every time.
    void showForm();
    void hideForm();
    // For every window but the start window, close is a hide.
    virtual void closeForm();

    // The height of a sizeable window's outer frame.
    void setOuterHeight(int height);
    int outerHeight() const;

    // Classic frame metrics of a sizeable window: 4-pixel borders and an
    // 18-pixel caption.
    static constexpr int kSizeableBorder = 4;
    static constexpr int kCaptionHeight = 18;

signals:
    void closeBoxPressed();

protected:
    // Runs whenever the window is shown, and also whenever it becomes the
    // active window again where setActivatedOnReturn() asks for it.
    virtual void activated() {}
    void setActivatedOnReturn(bool on) { activatedOnReturn_ = on; }

    // Menus and items keep their designed captions; each gets an Alt
    // accelerator on the first letter of a word of its caption, the first
    // such letter that no earlier entry of the same menu has taken, and none
    // where every one is taken. While a Latin layout is active, the key that
    // carries the letter on the Russian layout does the same: Alt+L for "Д".
    QMenu *addMenu(const char *name, const QString &caption);
    QAction *addMenuItem(const char *name, const QString &caption);
    static QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption);

    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Letters typed into the menu bar or an open menu on a Latin layout.
    bool eventFilter(QObject *watched, QEvent *event) override;

    QVBoxLayout *layout_;
    QMenuBar *menuBar_ = nullptr;
    QWidget *client_;
    QWidget *central_ = nullptr;
    FormFrame::Border border_;
    bool activatedOnReturn_ = false;
};
