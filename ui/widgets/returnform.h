#pragma once

#include "widgets/form.h"

// A secondary window whose menu holds the one item that leaves it again,
// back to the window it was opened from.
class ReturnForm : public Form {
    Q_OBJECT

public:
    struct Item {
        const char *name;
        const char *caption; // marked QT_TRANSLATE_NOOP("Design", ...)
    };

    ReturnForm(const FormFrame &frame, const Item &item);

    QAction *returnItem() const { return returnItem_; }

signals:
    void returnRequested();

private:
    QAction *returnItem_;
};
