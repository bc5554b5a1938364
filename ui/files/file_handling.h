#pragma once

#include <QObject>
#include <QString>

#include <optional>

#include "calc/strang_eingaben.h"
#include "nachweis/eingaben.h"

class QMenu;
class TFrm_Strangwerk;
class RecentFiles;

// The window's line file: "Neu", "Öffnen…", "Speichern", "Speichern unter…",
// "Zuletzt geöffnet", the caption with the file name and the modified
// marker, and the question "Speichern, Verwerfen, Abbrechen" before inputs
// that came from or went to a file would be lost. A calculation that never
// touched a file is never asked about.
class FileHandling : public QObject {
  Q_OBJECT

 public:
  FileHandling(TFrm_Strangwerk& Fenster, QMenu& ZuletztMenue);

  // Each returns false when nothing happened (cancelled or failed); a
  // failure has shown its message.
  bool neu();
  bool oeffnen();  // with the file dialog
  bool oeffnenDatei(const QString& Pfad);
  // Opens inputs that come from no file (an exercise's), as "Neu" and then
  // typing them would; asks first as "Öffnen…" does.
  bool eingabenUebernehmen(const TStrangEingaben& Eingaben, const TNachweisEingaben& Nachweis = {});
  bool speichern();
  bool speichernUnter();  // with the file dialog
  bool speichernNach(const QString& Pfad);
  // Asks before the window closes; false keeps it open.
  bool schliessenErlaubt();

  // The file the inputs came from or went to; empty when none.
  QString pfad() const { return Pfad_; }
  // The inputs differ from that file.
  bool geaendert() const;
  // The file's name for the sheet and the caption, or empty.
  QString dateiname() const;

 signals:
  void meldung(const QString& Text);  // a short note for the status bar

 private:
  // Compares the inputs with the file and shows the result in the caption.
  void pruefen();
  void titelSetzen();
  void dateiMerken(const QString& Pfad);
  // Reads, checks and opens a file without asking.
  bool laden(const QString& Pfad);
  // The question before the inputs are replaced; true: go on.
  bool verlustErlaubt();
  QString ordner() const;

  TFrm_Strangwerk& Fenster_;
  const QString Titel_;  // the caption without a file
  QString Pfad_;
  RecentFiles* Zuletzt_;
};
