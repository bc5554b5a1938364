/*
 * Builds the main window's menu bar with the menus "Datei", "Bearbeiten" and "Hilfe", and returns
 * their menus and actions in a MenuBar for the window to connect. eintrag adds each action with an
 * object name for lookup and an optional shortcut. tasten supplies a fallback key where the
 * platform defines none for a standard action. The order of the calls here is the order the
 * entries appear in.
 */
#include "ui/window/menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// The default empty key sequence means the entry gets no shortcut.
QAction* eintrag(QMenu* menu, const QString& text, const char* name, const QKeySequence& keys = {}) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(keys);
  return action;
}

// The platform's key, or where it has none (a desktop without its own
// conventions), the one most desktops use.
QKeySequence tasten(QKeySequence::StandardKey Standard, const QKeySequence& Sonst) {
  const QKeySequence Taste(Standard);
  // For example, SaveAs on a desktop that binds nothing to it yields Ctrl+Shift+S.
  return Taste.isEmpty() ? Sonst : Taste;
}

}  // namespace

MenuBar buildMenuBar(QMainWindow& Fenster) {
  // QMainWindow::menuBar creates an empty bar if the window has none yet.
  QMenuBar* leiste = Fenster.menuBar();
  MenuBar m;

  m.Datei = leiste->addMenu("&Datei");
  m.Datei->setObjectName("Menue_Datei");
  m.Neu = eintrag(m.Datei, "&Neu", "Aktion_Neu", QKeySequence::New);
  m.Oeffnen = eintrag(m.Datei, "Ö&ffnen…", "Aktion_Oeffnen", QKeySequence::Open);
  // A submenu left empty here; FileHandling receives it and fills it with the recently opened
  // files.
  m.RecentFiles = m.Datei->addMenu("&Zuletzt geöffnet");
  m.RecentFiles->setObjectName("Menue_ZuletztGeoeffnet");
  m.Datei->addSeparator();
  m.Speichern = eintrag(m.Datei, "&Speichern", "Aktion_Speichern", QKeySequence::Save);
  m.SpeichernUnter = eintrag(m.Datei, "Speichern &unter…", "Aktion_SpeichernUnter",
                             tasten(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
  m.TitelNotizen = eintrag(m.Datei, "&Titel und Notizen…", "Aktion_TitelNotizen");
  m.Datei->addSeparator();
  m.Drucken = eintrag(m.Datei, "&Drucken…", "Aktion_Drucken", QKeySequence::Print);
  m.Druckvorschau = eintrag(m.Datei, "Druck&vorschau…", "Aktion_Druckvorschau");
  m.AlsPdf = eintrag(m.Datei, "Als &PDF exportieren…", "Aktion_AlsPdf");
  m.Datei->addSeparator();
  m.Beenden = eintrag(m.Datei, "&Beenden", "Aktion_Beenden",
                      tasten(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
  // QuitRole lets Qt move the entry to the application menu on platforms that have one.
  m.Beenden->setMenuRole(QAction::QuitRole);

  m.Bearbeiten = leiste->addMenu("&Bearbeiten");
  m.Bearbeiten->setObjectName("Menue_Bearbeiten");
  // No shortcut. anzeigen enables the entry from the form's KannRueckgaengig.
  m.Rueckgaengig = eintrag(m.Bearbeiten, "&Rückgängig", "Aktion_Rueckgaengig");
  m.Bearbeiten->addSeparator();
  // No Copy key of their own: Ctrl+C belongs to the control with the focus.
  m.BerichtKopieren = eintrag(m.Bearbeiten, "&Bericht kopieren", "Aktion_BerichtKopieren");
  m.AusgabetabelleKopieren =
      eintrag(m.Bearbeiten, "&Ausgabetabelle kopieren", "Aktion_AusgabetabelleKopieren");
  // Ctrl+Shift+C does not clash with the focused control's own Ctrl+C.
  m.AllesKopieren = eintrag(m.Bearbeiten, "A&lles kopieren", "Aktion_AllesKopieren",
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));

  m.Hilfe = leiste->addMenu("&Hilfe");
  m.Hilfe->setObjectName("Menue_Hilfe");
  m.UeberStrangwerk = eintrag(m.Hilfe, "Ü&ber Strangwerk", "Aktion_UeberStrangwerk");
  // AboutRole, like QuitRole, lets Qt relocate the entry on platforms with an application menu.
  m.UeberStrangwerk->setMenuRole(QAction::AboutRole);
  return m;
}
