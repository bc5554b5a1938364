#pragma once

class QAction;
class QMainWindow;
class QMenu;

// The entries of the menu bar. The window connects each to what it does;
// the menus only name them, order them and give them the platform's keys.
struct MenuBar {
  QMenu* Datei = nullptr;
  QAction* Neu = nullptr;
  QAction* Oeffnen = nullptr;
  QMenu* RecentFiles = nullptr;
  QAction* Speichern = nullptr;
  QAction* SpeichernUnter = nullptr;
  QAction* TitelNotizen = nullptr;
  QAction* Drucken = nullptr;
  QAction* Druckvorschau = nullptr;
  QAction* AlsPdf = nullptr;
  QAction* Beenden = nullptr;

  QMenu* Bearbeiten = nullptr;
  QAction* Rueckgaengig = nullptr;
  QAction* BerichtKopieren = nullptr;
  QAction* AusgabetabelleKopieren = nullptr;
  QAction* AllesKopieren = nullptr;

  QMenu* Hilfe = nullptr;
  QAction* UeberStrangwerk = nullptr;
};

// Fills the window's menu bar with "Datei", "Bearbeiten" and "Hilfe".
MenuBar buildMenuBar(QMainWindow& Fenster);
