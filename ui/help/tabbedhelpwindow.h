#pragma once

#include "help/helpwindow.h"

#include <optional>

class QTabWidget;

// The help of a circuit window: a page control with the description of the
// window, the theory of its circuit, the figures, the about page, and what
// the program does beyond its first design.
class TabbedHelpWindow : public HelpWindow {
    Q_OBJECT

public:
    // The text of the page after the designed ones.
    static constexpr const char *kExtrasText = "text-extras.txt";

    // The pages in their order.
    enum class Page { Description, Circuit, Figures, Figure3, About, Extras };

    struct TextBox {
        const char *name;
        const char *text; // help file
        QRect geometry;
    };

    struct Figure {
        const char *picture; // help file
        QRect geometry;      // the frame that clips the picture
    };

    struct Design {
        FormFrame frame;
        QPoint pageControl;
        TextBox description;
        const char *circuitCaption;
        TextBox circuit;
        Figure figure1;
        Figure figure2;
        const char *figure3Caption;
        Figure figure3;
        // The page shown whenever the window opens; none: the page last
        // chosen, the about page at first.
        std::optional<Page> opensOn = std::nullopt;
    };

    explicit TabbedHelpWindow(const Design &design);

    void showPage(Page page);
    Page currentPage() const;

protected:
    void activated() override;

private:
    QTabWidget *pages_;
    std::optional<Page> opensOn_;
};
