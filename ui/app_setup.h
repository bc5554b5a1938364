#pragma once

class QApplication;

// The name the program shows: title of the error box, application name.
inline constexpr char ApplicationName[] = "Strangwerk";

// Names the application and loads Qt's German translations, so that Qt's own
// texts (edit menus, dialog buttons) read German like the rest of the window.
void setupApplication(QApplication& application);
