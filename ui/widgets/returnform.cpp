#include "widgets/returnform.h"

#include <QAction>

ReturnForm::ReturnForm(const FormFrame &frame, const Item &item)
    : Form(frame)
    , returnItem_(addMenuItem(item.name, QString::fromUtf8(item.caption)))
{
    connect(returnItem_, &QAction::triggered, this, &ReturnForm::returnRequested);
}

#include "moc_returnform.cpp"
