#include "help/helptextbox.h"

#include "widgets/appearance.h"
#include "widgets/controls.h"

#include <QFile>

HelpTextBox::HelpTextBox(QWidget *parent, const ControlSpec &control, const QStringList &lines, Look look)
    : QTextEdit(parent)
{
    Controls::place(this, control);
    setFrameStyle(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setReadOnly(true);
    document()->setDocumentMargin(2);
    setPlainText(lines.join(QLatin1Char('\n')));

    QPalette colours = palette();
    if (look == Look::Still) {
        colours.setColor(QPalette::Base, Qt::white);
        // Disabled only so that the text stays put; it is still meant to be
        // read, so it keeps the normal text colour.
        colours.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
        colours.setColor(QPalette::Disabled, QPalette::Text, colours.color(QPalette::Active, QPalette::Text));
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setEnabled(false);
    } else {
        colours.setColor(QPalette::Base, Appearance::silver());
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    setPalette(colours);
}

QStringList HelpTextBox::read(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}
