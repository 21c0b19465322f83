/*
 * Builds the dialog on fixed coordinates and hands back what was typed. The fields are created
 * first, filled with the remembered student, because the captions and the tab order set up
 * afterwards refer to them. The buttons only accept or reject; the text is read from the fields by
 * student(), which a caller uses after acceptance while the dialog still exists.
 */
#include "report/studentdialog.h"

#include "widgets/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Two lines of a caption and a field, then the two buttons, on a fixed
// client area as the designed dialogs are laid out.
constexpr QSize kClient{305, 105};
// The fields end at x = 293 (104 + 189), level with the right button (218 + 75), which leaves 12
// pixels of the 305 wide client area.
constexpr QRect kNameField{104, 12, 189, 21};
constexpr QRect kGroupField{104, 40, 189, 21};
constexpr ControlSpec kNameCaption{.name = "nameCaption", .geometry = {12, 16, 88, 13},
                                   .caption = QT_TRANSLATE_NOOP("Design", "&Фамилия, имя:")};
constexpr ControlSpec kGroupCaption{.name = "groupCaption", .geometry = {12, 44, 88, 13},
                                    .caption = QT_TRANSLATE_NOOP("Design", "&Группа:")};
constexpr ControlSpec kAccept{.name = "acceptButton", .geometry = {136, 72, 75, 25},
                              .caption = QT_TRANSLATE_NOOP("Design", "ОК")};
constexpr ControlSpec kCancel{.name = "cancelButton", .geometry = {218, 72, 75, 25},
                              .caption = QT_TRANSLATE_NOOP("Design", "Отмена")};

// The parent owns the field and deletes it. The object name is a fixed identifier, while the
// spoken text goes to screen readers, which get the caption without its ampersand.
QLineEdit *field(QWidget *parent, const char *name, const QRect &geometry, const QString &text, const char *spoken)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    edit->setAccessibleName(Controls::designed(spoken));
    // A remembered text longer than this is cut as well, since the limit also applies to text
    // already in the field.
    edit->setMaxLength(80);
    return edit;
}

} // namespace

StudentDialog::StudentDialog(QWidget *parent, const Student &remembered)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , name_(field(this, "studentName", kNameField, remembered.name, QT_TRANSLATE_NOOP("Design", "Фамилия, имя")))
    , group_(field(this, "studentGroup", kGroupField, remembered.group, QT_TRANSLATE_NOOP("Design", "Группа")))
{
    setObjectName(QStringLiteral("studentDialog"));
    setWindowTitle(tr("Отчёт"));
    setFixedSize(kClient);
    // The buddy makes the letter after & in the caption move the focus to the field.
    Controls::label(this, kNameCaption)->setBuddy(name_);
    Controls::label(this, kGroupCaption)->setBuddy(group_);
    QPushButton *accept = Controls::button(this, kAccept);
    // Enter in either field presses this button.
    accept->setDefault(true);
    connect(accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(Controls::button(this, kCancel), &QPushButton::clicked, this, &QDialog::reject);
    // The pairs must be set in chain order, each starting where the last one ended.
    setTabOrder(name_, group_);
    setTabOrder(group_, accept);
    name_->setFocus();
}

Student StudentDialog::student() const
{
    // Spaces at the ends are dropped, so a field holding nothing but spaces counts as left empty;
    // those between words stay.
    return {.name = name_->text().trimmed(), .group = group_->text().trimmed()};
}

#include "moc_studentdialog.cpp"
