#pragma once

class QApplication;
class QCoreApplication;

// The name the program shows: title of the error box, application name.
inline constexpr char ApplicationName[] = "Strangwerk";
// The name of the desktop entry and of the icon files, without extension.
inline constexpr char DesktopFileName[] = "org.strangwerk.Strangwerk";

// Names the application, gives it its desktop entry and window icon, and
// loads Qt's German translations, so that Qt's own texts (edit menus, dialog
// buttons) read German like the rest of the window. The icon comes from the
// program's resources; without them the window keeps the default icon.
void setupApplication(QApplication& application);

// Qt's own German texts (also those of the command line's --help); without
// the translations installed, Qt's texts stay English.
void installGermanQtTranslations(QCoreApplication& application);
