#pragma once

#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

// Lays the blocks of a report out down the pages, each block whole on one
// page: a block that does not fit below the last goes to the top of the
// next page. While a table runs, its header is repeated at the top of every
// page it continues on.
class PageFlow {
public:
    using Paint = std::function<void(QPainter &painter, QPoint at)>;
    struct Block {
        int height;
        Paint paint;
    };
    struct Placed {
        QPoint at;
        Paint paint;
    };
    using Page = std::vector<Placed>;

    // The part of every page that the blocks fill.
    explicit PageFlow(const QRect &area);

    // Blocks that stay together on one page, after a gap that the top of a
    // page leaves out.
    void add(const std::vector<Block> &blocks, int gapBefore = 0);
    // The block put at the top of each new page from now on, or none.
    void repeatAtPageTop(std::optional<Block> header);
    // The next blocks start a new page, unless nothing is on this one yet.
    void startPage();

    const std::vector<Page> &pages() const { return pages_; }

private:
    void newPage();

    QRect area_;
    std::vector<Page> pages_;
    int y_ = 0;
    bool fresh_ = true; // nothing on the page but a repeated header
    std::optional<Block> header_;
};
