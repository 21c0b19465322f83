/*
 * Builds the about page from one constant table of names, places and captions, which design() also
 * hands out. The constructor creates the pictures, the title, the version line and the contact
 * links as children of the page, and setUp() gives each text its face and size. A click on a link
 * passes its address to MailTo.
 */
#include "help/aboutpage.h"

#include "help/buildinfo.h"
#include "help/linklabel.h"
#include "help/mailto.h"
#include "help/svgpicture.h"
#include "widgets/controls.h"

#include <algorithm>
#include <array>

namespace {

const AboutPage::Design kDesign{
    .emblem = {"Image5", {-8, -8, 169, 177}},
    .mailIcon = {"Image6", {104, 240, 41, 50}},
    .title = {{
        {.name = "Label1", .geometry = {152, 96, 279, 19},
         .caption = QT_TRANSLATE_NOOP("Design", "Линейные переключательные схемы ")},
        {.name = "Label2", .geometry = {200, 112, 164, 19},
         .caption = QT_TRANSLATE_NOOP("Design", "умножения и деления.")},
    }},
    .version = {.name = "Label4", .geometry = {224, 144, 136, 13}},
    .contacts = {{
        {.name = "Label8", .geometry = {160, 240, 0, 13}},
        {.name = "Label9", .geometry = {160, 256, 0, 13}},
        {.name = "Label10", .geometry = {160, 272, 0, 13}},
    }},
};

// A label in its face, sized to its caption.
void setUp(QLabel *label, const QFont &font, const QString &caption)
{
    // The face comes before the caption, whose size depends on it.
    label->setFont(font);
    Controls::setCaption(label, caption);
}

} // namespace

const AboutPage::Design &AboutPage::design()
{
    return kDesign;
}

// The designed faces, "Times New Roman" 16 pixels bold and "MS Sans
// Serif" 12 pixels. The sans face is set a pixel smaller, as the window
// font is, because the bitmap face it stands for is narrower.
QFont AboutPage::titleFont()
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(16);
    f.setBold(true);
    return f;
}

QFont AboutPage::textFont()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    return f;
}

AboutPage::AboutPage(QWidget *parent)
    : AboutPage(parent, BuildInfo::kContacts)
{
}

AboutPage::AboutPage(QWidget *parent, Contacts contacts)
    : QWidget(parent)
{
    new SvgPicture(this, kDesign.emblem, QStringLiteral(":/lsc/help/emblem.svg"));
    auto *mailIcon = new SvgPicture(this, kDesign.mailIcon, QStringLiteral(":/lsc/help/mail.svg"));
    // One address that is not empty is enough to show the icon. Each entry is dereferenced, so an
    // absent contact must be an empty string, not a null pointer.
    mailIcon->setVisible(std::ranges::any_of(contacts, [](const char *address) { return *address != '\0'; }));

    for (const ControlSpec &title : kDesign.title) {
        QLabel *label = Controls::label(this, title);
        setUp(label, titleFont(), label->text());
    }
    // Both values go into one arg() call, so a "%2" inside the version text would not be taken for
    // a placeholder.
    setUp(Controls::label(this, kDesign.version), textFont(),
          QStringLiteral("Version %1 (Build %2)")
              .arg(QLatin1String(BuildInfo::kVersion), QLatin1String(BuildInfo::kDate)));

    // The index pairs design rows with addresses, so contacts needs an entry for every row.
    for (std::size_t i = 0; i < kDesign.contacts.size(); ++i) {
        auto *link = new LinkLabel(this);
        Controls::place(link, kDesign.contacts[i]);
        Controls::setTextColour(link, Qt::blue);
        const QString address = QString::fromUtf8(contacts[i]);
        setUp(link, textFont(), address);
        // A hidden row keeps its place: with the second address empty, the others still stand at y
        // = 240 and 272.
        link->setVisible(!address.isEmpty());
        // The address is captured by value because the click comes after the loop's variable is
        // gone.
        connect(link, &LinkLabel::clicked, this, [address] { MailTo::open(address); });
    }
}

#include "moc_aboutpage.cpp"
