/*
 * Connects the main window to a file on disk. It remembers the current path and compares the form
 * with its state at the last save, which drives the window's modified marker and caption. It also
 * runs New, Open, Save and Save As, together with the question about unsaved changes. Every action
 * that replaces the inputs first goes through verlustErlaubt. Every successful load or save ends
 * in dateiMerken, which records the path, the saved state and the recent-files entry. An empty
 * Pfad_ stands for inputs that belong to no file.
 */
#include "ui/files/file_handling.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "formular/datei_texte.h"
#include "ui/files/io/strang_datei_io.h"
#include "ui/toolkit/error_reporter.h"
#include "ui/window/frm_strangwerk.h"
#include "ui/toolkit/radio_group.h"
#include "ui/grids/string_grid_model.h"
#include "ui/toolkit/up_down.h"
#include "ui/files/recent_files.h"

namespace {

const QString Dateifilter = QStringLiteral("Strangwerk-Dateien (*.strang)");
const QString Endung = QStringLiteral(".strang");

QString text(const std::string& Text) { return QString::fromStdString(Text); }

}  // namespace

// Titel_ keeps the caption from construction, and titelSetzen builds every later caption from it,
// so file names never pile up. The recent-files menu calls oeffnenDatei, which asks about unsaved
// changes just as the menu entry does.
FileHandling::FileHandling(TFrm_Strangwerk& Fenster, QMenu& ZuletztMenue)
    : QObject(&Fenster),
      Fenster_(Fenster),
      Titel_(Fenster.windowTitle()),
      Zuletzt_(new RecentFiles(ZuletztMenue, [this](const QString& Pfad) { oeffnenDatei(Pfad); })) {
  // After every action on the window, and every focus move (the simultaneity
  // value follows its text when the focus leaves it), checks the marker.
  connect(&Fenster, &TFrm_Strangwerk::angezeigt, this, &FileHandling::pruefen);
  connect(qApp, &QApplication::focusChanged, this, &FileHandling::pruefen);
}

bool FileHandling::geaendert() const { return Fenster_.formular().SeitDemSpeichernGeaendert(); }

QString FileHandling::dateiname() const { return Pfad_.isEmpty() ? QString() : QFileInfo(Pfad_).fileName(); }

// Without a file the marker is left alone, matching titelSetzen, which sets no "[*]" placeholder
// in that case.
void FileHandling::pruefen() {
  if (!Pfad_.isEmpty()) Fenster_.setWindowModified(geaendert());
}

void FileHandling::titelSetzen() {
  // Without a file the caption stays as it is: windowTitle() would keep a
  // literal "[*]".
  Fenster_.setWindowTitle(Pfad_.isEmpty() ? Titel_ : QStringLiteral("%1[*] – %2").arg(dateiname(), Titel_));
  // With a file the caption reads like "Anlage.strang[*] – " followed by the base caption, and Qt
  // shows the [*] as an asterisk only while the window is marked modified.
  Fenster_.setWindowModified(!Pfad_.isEmpty() && geaendert());
}

void FileHandling::dateiMerken(const QString& Pfad) {
  Pfad_ = Pfad;
  // The current inputs become the saved state, so geaendert is false until the next edit. This
  // must happen before titelSetzen, which reads geaendert.
  Fenster_.formular().GespeichertSetzen(Fenster_.eingaben());
  Zuletzt_->hinzufuegen(Pfad);
  titelSetzen();
}

bool FileHandling::verlustErlaubt() {
  // The form answers: never for inputs that belong to no file.
  if (!geaendert()) return true;
  // The box title is the caption with the "[*]" placeholder removed.
  QMessageBox Frage(QMessageBox::Warning, Fenster_.windowTitle().remove(QStringLiteral("[*]")),
                    text(VerlustFrage(dateiname().toStdString())), QMessageBox::NoButton, &Fenster_);
  Frage.setObjectName("FrageSpeichern");
  Frage.setInformativeText(text(VerlustFrageZusatz));
  QPushButton* Speichern = Frage.addButton(QStringLiteral("Speichern"), QMessageBox::AcceptRole);
  QPushButton* Verwerfen = Frage.addButton(QStringLiteral("Verwerfen"), QMessageBox::DestructiveRole);
  QPushButton* Abbrechen = Frage.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
  Frage.setDefaultButton(Speichern);
  Frage.setEscapeButton(Abbrechen);
  Frage.exec();
  // Speichern returns the result of the save, so a cancelled Save As dialog or a write error
  // counts as a refusal and the caller stops. Escape picks Abbrechen and also returns false.
  if (Frage.clickedButton() == Speichern) return speichern();
  return Frage.clickedButton() == Verwerfen;
}

bool FileHandling::neu() {
  if (!verlustErlaubt()) return false;
  Fenster_.Neu();
  // The path is cleared before titelSetzen, so the caption loses the file name; the saved state is
  // dropped as well.
  Pfad_.clear();
  Fenster_.formular().GespeichertSetzen(std::nullopt);
  titelSetzen();
  return true;
}

// The suggested folder is the current file's folder, otherwise the most recent file's folder,
// otherwise the user's documents folder.
QString FileHandling::ordner() const {
  if (!Pfad_.isEmpty()) return QFileInfo(Pfad_).absolutePath();
  const QStringList Zuletzt = Zuletzt_->liste();
  if (!Zuletzt.isEmpty()) return QFileInfo(Zuletzt.front()).absolutePath();
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool FileHandling::oeffnen() {
  if (!verlustErlaubt()) return false;
  const QString Pfad =
      QFileDialog::getOpenFileName(&Fenster_, QStringLiteral("Öffnen"), ordner(), Dateifilter);
  // A cancelled dialog gives an empty path and returns false. By then the question about unsaved
  // changes has already been answered.
  return !Pfad.isEmpty() && laden(Pfad);
}

bool FileHandling::oeffnenDatei(const QString& Pfad) { return verlustErlaubt() && laden(Pfad); }

bool FileHandling::eingabenUebernehmen(const TStrangEingaben& Eingaben, const TNachweisEingaben& Nachweis) {
  if (!verlustErlaubt()) return false;
  Fenster_.eingabenOeffnen(Eingaben, Nachweis);
  Pfad_.clear();
  Fenster_.formular().GespeichertSetzen(std::nullopt);
  titelSetzen();
  return true;
}

bool FileHandling::laden(const QString& Pfad) {
  // The whole file is read and checked before any control changes.
  const std::variant<TStrangDatei, QString> Ergebnis = StrangDateiInhaltLaden(Pfad);
  if (const auto* Meldung = std::get_if<QString>(&Ergebnis)) {
    ErrorReporter::current().report(*Meldung);
    return false;
  }
  const TStrangDatei& Datei = std::get<TStrangDatei>(Ergebnis);
  // The controls take the file's values first and dateiMerken runs afterwards, so the saved state
  // it records matches the file's contents.
  Fenster_.eingabenOeffnen(Datei.Eingaben, Datei.Nachweis);
  Fenster_.formular().TitelNotizenSetzen(Datei.Titel, Datei.Notizen);
  dateiMerken(Pfad);
  emit meldung(text(GeoeffnetMeldung(dateiname().toStdString())));
  return true;
}

bool FileHandling::speichern() { return Pfad_.isEmpty() ? speichernUnter() : speichernNach(Pfad_); }

bool FileHandling::speichernUnter() {
  // Without a file the suggestion is the default name inside ordner(); with a file it is that
  // file's full path.
  const QString Vorschlag =
      Pfad_.isEmpty() ? ordner() + u'/' + text(DateiVorgabename) : QFileInfo(Pfad_).absoluteFilePath();
  QString Pfad =
      QFileDialog::getSaveFileName(&Fenster_, QStringLiteral("Speichern unter"), Vorschlag, Dateifilter);
  if (Pfad.isEmpty()) return false;
  // A name without any suffix gets ".strang": "Anlage" becomes "Anlage.strang", while "Anlage.txt"
  // stays as typed.
  if (QFileInfo(Pfad).suffix().isEmpty()) Pfad += Endung;
  return speichernNach(Pfad);
}

bool FileHandling::speichernNach(const QString& Pfad) {
  const TFormular& Form = Fenster_.formular();
  // An empty returned string means the file was written.
  const QString Fehler = StrangDateiSpeichern(
      Pfad, TStrangDatei{Fenster_.eingaben(), Form.NachweisEingaben(), Form.Titel(), Form.Notizen()});
  if (!Fehler.isEmpty()) {
    ErrorReporter::current().report(Fehler);
    return false;
  }
  dateiMerken(Pfad);
  emit meldung(text(GespeichertMeldung(dateiname().toStdString())));
  return true;
}

// Closing asks the same question as New and Open.
bool FileHandling::schliessenErlaubt() { return verlustErlaubt(); }
