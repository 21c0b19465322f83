#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

// Who a report is for; either may be left empty.
struct Student {
    QString name;
    QString group;
};

// The small dialog that asks for the student's name and group before a
// report is made, in the look of the program's other dialogs. Both fields
// are optional; "ОК" takes them, "Отмена" makes no report.
class StudentDialog : public QDialog {
    Q_OBJECT

public:
    StudentDialog(QWidget *parent, const Student &remembered);

    Student student() const;

private:
    QLineEdit *name_;
    QLineEdit *group_;
};
