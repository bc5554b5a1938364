/*
 * Shows the Nachweis page, building its controls only on the first refresh. bauen is guarded by
 * Inhalt_ and makes the inputs, the results and then the connections. The window's angezeigt
 * signal reaches formularGezeigt: a visible page refreshes at once, and a hidden one only sets
 * Veraltet_, which showEvent acts on. Each refresh derives a TNachweisAnzeige from the form and
 * writes the inputs, the message, the checks and the values. Zeigend_ is set during a refresh so
 * that setting the controls is not sent back to the form; the user's own changes go to the form
 * through formularAendern.
 */
#include "ui/nachweis/nachweis_seite.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>
#include <utility>

#include "formular/nachweis_anzeige.h"
#include "nachweis/eingaben.h"
#include "ui/nachweis/nachweis_farben.h"
#include "ui/window/frm_strangwerk.h"

namespace {

// Shown before the first calculation and after a failed or cleared one.
const char* const Hinweis = "Noch kein Nachweis: er folgt aus der nächsten erfolgreichen Berechnung.";

// The fixed width of the text inputs. The lists are left at their natural width instead.
constexpr int FeldBreite = 200;  // the edits; the lists take their longest entry

QString qtext(const std::string& Text) { return QString::fromStdString(Text); }

// Plain text, so a message that contains < or & is shown as written. The text is selectable, so
// the user can copy it.
QLabel* textLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return label;
}

// Item i is Text(i), so a list index is the same number that zeigen takes from the form and that
// the Setzer receives.
QComboBox* auswahl(QWidget* parent, const char* name, int Anzahl, std::string (*Text)(int)) {
  auto* liste = new QComboBox(parent);
  liste->setObjectName(name);
  for (int i = 0; i < Anzahl; ++i) liste->addItem(qtext(Text(i)));
  liste->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // as wide as its longest entry
  return liste;
}

// The placeholder tells what an empty text means, for example "unbekannt" for Zv.
QLineEdit* eingabe(QWidget* parent, const char* name, const QString& Leer) {
  auto* feld = new QLineEdit(parent);
  feld->setObjectName(name);
  feld->setPlaceholderText(Leer);
  feld->setFixedWidth(FeldBreite);
  return feld;
}

// Writes only when the text differs, because QLineEdit::setText moves the cursor to the end and
// clears the undo history. Each edit triggers a refresh, so writing every time would disturb the
// user while typing.
void zeigen(QLineEdit& Feld, const std::string& Text) {
  if (Feld.text() != qtext(Text)) Feld.setText(qtext(Text));
}

void zeigen(QComboBox& Liste, int Index) {
  if (Liste.currentIndex() != Index) Liste.setCurrentIndex(Index);
}

// A read-only table with a header row, as tall as its rows, so the page
// scrolls rather than the table.
QTableWidget* tabelle(QWidget* parent, const char* name, const QStringList& Spalten) {
  // Starts with no rows; each refresh sets the row count.
  auto* t = new QTableWidget(0, static_cast<int>(Spalten.size()), parent);
  t->setObjectName(name);
  t->setHorizontalHeaderLabels(Spalten);
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setWordWrap(false);
  t->horizontalHeader()->setHighlightSections(false);
  t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return t;
}

// With the scroll bars off, the table is made exactly tall enough for all its rows. Example: a
// header of 24, a frame of 1 and 3 rows of 30 give 24 + 2 + 90 = 116.
void hoeheAnpassen(QTableWidget& t) {
  t.resizeColumnsToContents();
  t.resizeRowsToContents();
  int Hoehe = t.horizontalHeader()->height() + 2 * t.frameWidth();
  for (int Zeile = 0; Zeile < t.rowCount(); ++Zeile) Hoehe += t.rowHeight(Zeile);
  t.setFixedHeight(Hoehe);
}

// Without Genau, the exact text equals the shown one, so no tooltip is set.
QTableWidgetItem* zelle(const std::string& Text, const std::string& Genau = {}) {
  auto* item = new QTableWidgetItem(qtext(Text));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  // The exact number, as the command line prints it, behind the rounded one.
  const QString exakt = qtext(Genau.empty() ? Text : Genau);
  item->setData(Qt::UserRole, exakt);
  if (exakt != item->text()) item->setToolTip(exakt);
  return item;
}

// Autofill is needed for the Window colour to be painted; without it the label would change only
// its text colour.
void faerben(QWidget& Feld, const NachweisFarbe& Farbe) {
  QPalette p = Feld.palette();
  p.setColor(QPalette::WindowText, Farbe.Schrift);
  p.setColor(QPalette::Window, Farbe.Grund);
  Feld.setPalette(p);
  Feld.setAutoFillBackground(true);
}

}  // namespace

// Builds no controls here, so creating the page stays cheap until it is first shown or refreshed.
NachweisSeite::NachweisSeite(TFrm_Strangwerk& Fenster, QWidget* parent) : QWidget(parent), Fenster_(Fenster) {
  setObjectName("Seite_Nachweis");
  // Every action on the window ends here: a calculation, an example, a
  // file, "Neu", and this page's own inputs.
  connect(&Fenster_, &TFrm_Strangwerk::angezeigt, this, &NachweisSeite::formularGezeigt);
}

// Calling it again does nothing. Inhalt_ is filled through its own layout before the scroll area
// takes it, and the connections come last because they need the controls.
void NachweisSeite::bauen() {
  if (gebaut()) return;
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("Nachweis_Rollbereich");
  scroll->setAccessibleName(QStringLiteral("Nachweis"));
  // Lets the content take the scroll area's width, so labels wrap instead of scrolling sideways.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);
  Inhalt_ = new QWidget;
  Inhalt_->setObjectName("Nachweis_Inhalt");
  new QVBoxLayout(Inhalt_);
  createInputs();
  createResults();
  scroll->setWidget(Inhalt_);
  createConnections();
}

// The rows must follow the Eingabe enum, because Feldmeldungen_ is indexed by row and
// meldungZeigen maps the form's field to that same index.
void NachweisSeite::createInputs() {
  QWidget* inhalt = Inhalt_;
  Nachweis_Anordnung = auswahl(inhalt, "Nachweis_Anordnung", AnzahlAnordnungen, AnordnungText);
  Nachweis_Stromkreise = eingabe(inhalt, "Nachweis_Stromkreise", QString());
  Nachweis_Schutzorgan = auswahl(inhalt, "Nachweis_Schutzorgan", AnzahlSchutzorgane, SchutzorganText);
  Nachweis_Abschaltzeit = auswahl(inhalt, "Nachweis_Abschaltzeit", AnzahlAbschaltzeiten, AbschaltzeitText);
  Nachweis_Zv = eingabe(inhalt, "Nachweis_Zv", QStringLiteral("unbekannt"));
  Nachweis_Schutzleiter =
      eingabe(inhalt, "Nachweis_Schutzleiter", QStringLiteral("wie verlegter Querschnitt"));
  Nachweis_Leitertemperatur =
      auswahl(inhalt, "Nachweis_Leitertemperatur", AnzahlLeitertemperaturen, LeitertemperaturText);
  Nachweis_Ia = eingabe(inhalt, "Nachweis_Ia", QStringLiteral("aus den Daten"));

  const struct {
    QWidget* Feld;
    const char* Beschriftung;
    const char* Name;
  } Zeilen[AnzahlEingaben] = {
      {Nachweis_Anordnung, "Häufung: &Anordnung", "Nachweis_Anordnung_Meldung"},
      {Nachweis_Stromkreise, "Anzahl der St&romkreise", "Nachweis_Stromkreise_Meldung"},
      {Nachweis_Schutzorgan, "Schutz&organ", "Nachweis_Schutzorgan_Meldung"},
      {Nachweis_Abschaltzeit, "Abschalt&zeit", "Nachweis_Abschaltzeit_Meldung"},
      {Nachweis_Zv, "Schleifenimpedanz des Netzes Z&v in Ω", "Nachweis_Zv_Meldung"},
      {Nachweis_Schutzleiter, "Schutz&leiterquerschnitt in mm²", "Nachweis_Schutzleiter_Meldung"},
      {Nachweis_Leitertemperatur, "Leiter&temperatur", "Nachweis_Leitertemperatur_Meldung"},
      {Nachweis_Ia, "Abschaltstrom &Ia in A", "Nachweis_Ia_Meldung"},
  };
  auto* raster = new QGridLayout;
  raster->setColumnStretch(1, 1);
  for (int i = 0; i < AnzahlEingaben; ++i) {
    auto* beschriftung = new QLabel(QString::fromUtf8(Zeilen[i].Beschriftung), inhalt);
    // The & in a label gives an Alt shortcut that moves focus to the buddy field. The accessible
    // name is the label without it, so "Schutz&organ" becomes "Schutzorgan".
    beschriftung->setBuddy(Zeilen[i].Feld);
    Zeilen[i].Feld->setAccessibleName(beschriftung->text().remove('&'));
    QLabel* meldung = textLabel(inhalt, QString::fromLatin1(Zeilen[i].Name));
    // Each message label is red from the start and stays hidden until its input is the bad one.
    faerben(*meldung, StatusFarbe(TPruefStatus::NichtErfuellt));
    meldung->hide();
    Feldmeldungen_[static_cast<std::size_t>(i)] = meldung;
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(Zeilen[i].Feld);
    zeile->addWidget(meldung, 1);
    zeile->addStretch(0);  // keeps the field at the left while no message stands beside it
    raster->addWidget(beschriftung, i, 0);
    raster->addLayout(zeile, i, 1);
  }
  // Inhalt_'s layout is the QVBoxLayout made in bauen.
  static_cast<QVBoxLayout*>(inhalt->layout())->addLayout(raster);
}

// Adds, top to bottom: the message, the checks table, the headline, and the values with their
// title. The final stretch keeps them at the top when the page is taller than its content.
void NachweisSeite::createResults() {
  QWidget* inhalt = Inhalt_;
  auto* layout = static_cast<QVBoxLayout*>(inhalt->layout());
  layout->addSpacing(8);
  Nachweis_Meldung = textLabel(inhalt, "Nachweis_Meldung");
  Nachweis_Meldung->setAccessibleName(QStringLiteral("Meldung"));
  faerben(*Nachweis_Meldung, StatusFarbe(TPruefStatus::NichtErfuellt));
  Nachweis_Meldung->setMargin(4);
  layout->addWidget(Nachweis_Meldung);

  Nachweis_Tabelle = tabelle(inhalt, "Nachweis_Tabelle", {"Prüfung", "Wert", "Grenze", "Ergebnis"});
  Nachweis_Tabelle->setAccessibleName(QStringLiteral("Prüfungen"));
  layout->addWidget(Nachweis_Tabelle);

  Nachweis_Ergebnis = textLabel(inhalt, "Nachweis_Ergebnis");
  Nachweis_Ergebnis->setAccessibleName(QStringLiteral("Ergebnis"));
  QFont fett = Nachweis_Ergebnis->font();
  fett.setBold(true);
  fett.setPixelSize(14);
  Nachweis_Ergebnis->setFont(fett);
  Nachweis_Ergebnis->setMargin(4);
  layout->addWidget(Nachweis_Ergebnis);

  Nachweis_WerteTitel = new QLabel(QStringLiteral("Werte, wie die Befehlszeile sie ausgibt:"), inhalt);
  Nachweis_WerteTitel->setObjectName("Nachweis_WerteTitel");
  layout->addSpacing(8);
  layout->addWidget(Nachweis_WerteTitel);
  Nachweis_Werte = tabelle(inhalt, "Nachweis_Werte", {"Größe", "Wert", "Einheit"});
  Nachweis_Werte->setAccessibleName(QStringLiteral("Werte"));
  layout->addWidget(Nachweis_Werte);
  layout->addStretch(1);
}

void NachweisSeite::createConnections() {
  // Only the user's changes go to the form: while the page writes the
  // form's values nothing is forwarded, and an edit's program text sends no
  // textEdited.
  const auto liste = [this](QComboBox* Liste, void (TFormular::*Setzer)(int)) {
    // currentIndexChanged also fires when a refresh sets the index, so the Zeigend_ check is what
    // keeps a refresh from writing back to the form.
    connect(Liste, &QComboBox::currentIndexChanged, this, [this, Setzer](int Index) {
      if (!Zeigend_) Fenster_.formularAendern([&](TFormular& F) { (F.*Setzer)(Index); });
    });
  };
  const auto feld = [this](QLineEdit* Feld, void (TFormular::*Setzer)(const std::string&)) {
    // textEdited fires only for the user's typing. The Zeigend_ check still guards an edit made
    // while a refresh is running.
    connect(Feld, &QLineEdit::textEdited, this, [this, Setzer](const QString& Text) {
      if (!Zeigend_) Fenster_.formularAendern([&](TFormular& F) { (F.*Setzer)(Text.toStdString()); });
    });
  };
  liste(Nachweis_Anordnung, &TFormular::NachweisAnordnungWaehlen);
  feld(Nachweis_Stromkreise, &TFormular::NachweisStromkreiseEingeben);
  liste(Nachweis_Schutzorgan, &TFormular::NachweisSchutzorganWaehlen);
  liste(Nachweis_Abschaltzeit, &TFormular::NachweisAbschaltzeitWaehlen);
  feld(Nachweis_Zv, &TFormular::NachweisZvEingeben);
  feld(Nachweis_Schutzleiter, &TFormular::NachweisSchutzleiterEingeben);
  liste(Nachweis_Leitertemperatur, &TFormular::NachweisLeitertemperaturWaehlen);
  feld(Nachweis_Ia, &TFormular::NachweisIaEingeben);
}

// A hidden page only records that it is out of date; the refresh waits for showEvent.
void NachweisSeite::formularGezeigt() {
  if (isVisible())
    aktualisieren();
  else
    Veraltet_ = true;
}

void NachweisSeite::showEvent(QShowEvent* event) {
  // Veraltet_ starts true, so the first show also builds the page. Refreshing before the base call
  // lets the first paint show current values.
  if (Veraltet_) aktualisieren();
  QWidget::showEvent(event);
}

void NachweisSeite::aktualisieren() {
  bauen();
  Veraltet_ = false;
  // Restores the earlier value instead of false, so a refresh that starts inside another one does
  // not end the outer one's guard.
  const bool Vorher = std::exchange(Zeigend_, true);
  const TNachweisAnzeige Anzeige = NachweisAnzeige(Fenster_.formular());
  eingabenZeigen();
  meldungZeigen(Anzeige);
  pruefungenZeigen(Anzeige);
  werteZeigen(Anzeige);
  Zeigend_ = Vorher;
}

void NachweisSeite::eingabenZeigen() {
  const TFormular& F = Fenster_.formular();
  const TNachweisEingaben& E = F.NachweisEingaben();
  zeigen(*Nachweis_Anordnung, E.Anordnung);
  zeigen(*Nachweis_Stromkreise, F.NachweisStromkreiseText());
  zeigen(*Nachweis_Schutzorgan, E.Schutzorgan);
  zeigen(*Nachweis_Abschaltzeit, E.Abschaltzeit);
  zeigen(*Nachweis_Zv, E.ZvText);
  zeigen(*Nachweis_Schutzleiter, E.SchutzleiterText);
  zeigen(*Nachweis_Leitertemperatur, E.Leitertemperatur);
  zeigen(*Nachweis_Ia, E.IaText);
}

// The message stands beside its input and in place of the results.
void NachweisSeite::meldungZeigen(const TNachweisAnzeige& Anzeige) {
  const QString Meldung = qtext(Anzeige.Meldung);
  // The input index is the field's distance from Anordnung, which relies on TNachweisFeld listing
  // the eight inputs in the same order as Eingabe. Example: Zv gives 4. A field that is not an
  // input falls outside 0 to 7, so no input shows the message.
  const int Feld = static_cast<int>(Anzeige.MeldungFeld) - static_cast<int>(TNachweisFeld::Anordnung);
  for (int i = 0; i < AnzahlEingaben; ++i) {
    QLabel* Beschriftung = Feldmeldungen_[static_cast<std::size_t>(i)];
    // An empty message hides every input's message.
    const bool Hier = !Meldung.isEmpty() && i == Feld;
    Beschriftung->setText(Hier ? Meldung : QString());
    Beschriftung->setVisible(Hier);
  }
  Nachweis_Meldung->setText(Meldung);
  Nachweis_Meldung->setVisible(!Meldung.isEmpty());
}

void NachweisSeite::pruefungenZeigen(const TNachweisAnzeige& Anzeige) {
  const bool Zeigen = Anzeige.Vorhanden;
  Nachweis_Tabelle->setVisible(Zeigen);
  // setItem replaces, and deletes, each previous item, so rows from the last calculation do not
  // remain.
  Nachweis_Tabelle->setRowCount(static_cast<int>(Anzeige.Pruefungen.size()));
  QFont fett = Nachweis_Tabelle->font();
  fett.setBold(true);
  for (int i = 0; i < Nachweis_Tabelle->rowCount(); ++i) {
    const TNachweisPruefZeile& P = Anzeige.Pruefungen[static_cast<std::size_t>(i)];
    Nachweis_Tabelle->setItem(i, 0, zelle(P.Pruefung));
    Nachweis_Tabelle->setItem(i, 1, zelle(P.Wert, P.WertGenau));
    Nachweis_Tabelle->setItem(i, 2, zelle(P.Grenze, P.GrenzeGenau));
    QTableWidgetItem* Status = zelle(P.StatusText);
    const NachweisFarbe Farbe = StatusFarbe(P.Status);
    Status->setForeground(Farbe.Schrift);
    Status->setBackground(Farbe.Grund);
    Status->setFont(fett);
    Nachweis_Tabelle->setItem(i, 3, Status);
  }
  hoeheAnpassen(*Nachweis_Tabelle);
  // Column 2, Grenze, takes whatever width the other columns leave over.
  Nachweis_Tabelle->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  // The outcome's column as wide as its longest words, so it does not jump
  // from one calculation to the next.
  const QString Laengste = qtext(PruefStatusText(TPruefStatus::NichtGeprueft) + ": " + GrundIaUnbekannt);
  // The longest outcome text plus 12 pixels of padding. The column only ever grows to this width
  // and is never narrowed here.
  const int Breite = QFontMetrics(fett).horizontalAdvance(Laengste) + 12;
  if (Nachweis_Tabelle->columnWidth(3) < Breite) Nachweis_Tabelle->setColumnWidth(3, Breite);

  // Without a Nachweis and without a message the headline place says why.
  QFont Schrift = Nachweis_Ergebnis->font();
  // Only a real headline is bold; the hint that takes its place is not.
  Schrift.setBold(Zeigen);
  Nachweis_Ergebnis->setFont(Schrift);
  if (Zeigen) {
    Nachweis_Ergebnis->setText(qtext(Anzeige.Ueberschrift));
    faerben(*Nachweis_Ergebnis, ErgebnisFarbe(Anzeige.Erfuellt));
  } else {
    // When a message exists, it already stands in Nachweis_Meldung, so the headline stays empty
    // and is hidden below.
    Nachweis_Ergebnis->setText(Anzeige.Meldung.empty() ? QString::fromUtf8(Hinweis) : QString());
    // Drops the outcome colours from any earlier Nachweis.
    Nachweis_Ergebnis->setPalette(QPalette());
    Nachweis_Ergebnis->setAutoFillBackground(false);
  }
  // Records the outcome as text, "ja" or "nein", or empty when there is no Nachweis.
  Nachweis_Ergebnis->setProperty("erfuellt", Zeigen ? (Anzeige.Erfuellt ? "ja" : "nein") : "");
  Nachweis_Ergebnis->setVisible(!Nachweis_Ergebnis->text().isEmpty());
}

// These cells carry no exact text, so they get no tooltips, and the last column, Einheit, takes
// the spare width.
void NachweisSeite::werteZeigen(const TNachweisAnzeige& Anzeige) {
  const bool Zeigen = Anzeige.Vorhanden;
  Nachweis_WerteTitel->setVisible(Zeigen);
  Nachweis_Werte->setVisible(Zeigen);
  Nachweis_Werte->setRowCount(static_cast<int>(Anzeige.Zeilen.size()));
  for (int i = 0; i < Nachweis_Werte->rowCount(); ++i) {
    const TNachweisZeile& Z = Anzeige.Zeilen[static_cast<std::size_t>(i)];
    Nachweis_Werte->setItem(i, 0, zelle(Z.Schluessel));
    Nachweis_Werte->setItem(i, 1, zelle(Z.Wert));
    Nachweis_Werte->setItem(i, 2, zelle(Z.Einheit));
  }
  hoeheAnpassen(*Nachweis_Werte);
  Nachweis_Werte->horizontalHeader()->setStretchLastSection(true);
}
