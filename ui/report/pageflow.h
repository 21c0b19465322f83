#pragma once

#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

// Lays the blocks of a report out down the pages, each block whole on one
// page: a block that does not fit below the last goes to the top of the
// next page. A running head may stand at the top of every page; under it,
// while a table runs, the table's header is repeated on every page it
// continues on.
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
    // The next blocks start a new page, unless nothing is on this one yet,
    // and every page from it on begins with the running head, if any.
    void startPage(std::optional<Block> runningHead = std::nullopt);
    // The height left on the page below its blocks, after a gap.
    int roomLeft(int gapBefore) const;

    const std::vector<Page> &pages() const { return pages_; }

private:
    void newPage();

    QRect area_;
    std::vector<Page> pages_;
    int y_ = 0;
    bool fresh_ = true; // nothing on the page but a repeated header
    std::optional<Block> header_;
    std::optional<Block> runningHead_;
};
