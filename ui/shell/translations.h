#pragma once

// Qt's own texts (the buttons of its file, print and message dialogs, the
// menus of its line edits) in the program's language, Russian, from the
// translations Qt installs beside itself. Where they are not installed, Qt
// speaks English and the program runs as before. Installs them once, however
// often it is called.
void installQtTranslations();
