#pragma once

#include "ui/toolkit/program_name.h"

class QApplication;
class QCoreApplication;

// Names the application, gives it its desktop entry and window icon, and
// loads Qt's German translations, so that Qt's own texts (edit menus, dialog
// buttons) read German like the rest of the window. The icon comes from the
// program's resources; without them the window keeps the default icon.
void setupApplication(QApplication& application);

// Qt's own German texts (also those of the command line's --help); without
// the translations installed, Qt's texts stay English.
void installGermanQtTranslations(QCoreApplication& application);
