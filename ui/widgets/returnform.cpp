/*
 * Passes the triggering of its menu item on as returnRequested and leaves the response to whoever
 * is connected.
 */
#include "widgets/returnform.h"

#include "widgets/controls.h"

#include <QAction>

ReturnForm::ReturnForm(const FormFrame &frame, const Item &item)
    : Form(frame)
    , returnItem_(addMenuItem(item.name, Controls::designed(item.caption)))
{
    connect(returnItem_, &QAction::triggered, this, &ReturnForm::returnRequested);
}

#include "moc_returnform.cpp"
