#include "report/pageflow.h"

PageFlow::PageFlow(const QRect &area)
    : area_(area)
{
    newPage();
}

void PageFlow::newPage()
{
    pages_.emplace_back();
    y_ = area_.top();
    fresh_ = true;
    if (runningHead_) {
        pages_.back().push_back({QPoint(area_.left(), y_), runningHead_->paint});
        y_ += runningHead_->height;
    }
    if (header_) {
        pages_.back().push_back({QPoint(area_.left(), y_), header_->paint});
        y_ += header_->height;
    }
}

void PageFlow::add(const std::vector<Block> &blocks, int gapBefore)
{
    int height = 0;
    for (const Block &block : blocks)
        height += block.height;
    // With y at 90, a gap of 10 and a height of 20, the group ends at 120 and needs an area that
    // deep.
    const int gap = fresh_ ? 0 : gapBefore;
    // Blocks taller than a page start one of their own and run off it.
    if (!fresh_ && y_ + gap + height > area_.bottom() + 1)
        newPage();
    else
        y_ += gap;
    fresh_ = false;
    for (const Block &block : blocks) {
        pages_.back().push_back({QPoint(area_.left(), y_), block.paint});
        y_ += block.height;
    }
}

void PageFlow::repeatAtPageTop(std::optional<Block> header)
{
    // Takes effect at the next new page; the present page gets nothing.
    header_ = std::move(header);
}

void PageFlow::startPage(std::optional<Block> runningHead)
{
    runningHead_ = std::move(runningHead);
    // A fresh page holds at most what newPage() puts on it again.
    if (fresh_)
        pages_.pop_back();
    newPage();
}

int PageFlow::roomLeft(int gapBefore) const
{
    return area_.bottom() + 1 - y_ - (fresh_ ? 0 : gapBefore);
}
