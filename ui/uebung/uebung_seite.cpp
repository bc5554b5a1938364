/*
 * Builds the practice page on first show and runs its cycle: load a task for the chosen level and
 * number, show its text, drawing and one answer row per question, mark the answers, show the
 * solution, or pass the task's inputs to the calculator. Aufgabe_ is the shared state, and every
 * button reads it. Loading replaces the question rows and resets the marking and the solution
 * flag. The two sheet buttons read the current level, number and count only when one of their menu
 * actions fires.
 */
#include "ui/uebung/uebung_seite.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/files/file_handling.h"
#include "ui/window/frm_strangwerk.h"
#include "ui/rechenweg/rechenweg_seite.h"
#include "ui/uebung/uebung_bewertung_text.h"
#include "ui/uebung/uebungsblatt.h"
#include "uebung/antwort.h"
#include "uebung/bewertung.h"
#include "uebung/bewertung_text.h"

namespace {

// The combo box gets its items in this order, so a combo index is also an index into this array;
// blatt() and Uebung_LadenClick rely on that.
constexpr TStufe Stufen[] = {TStufe::Einstieg, TStufe::Uebung, TStufe::Pruefung, TStufe::Nachweis};

// Plain text, so the task's words show literally even if they contain markup characters.
// Selectable, so the reader can copy values out.
QLabel* textLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return label;
}

}  // namespace

// Creates no child widgets; they are made in bauen() on the first show.
UebungsSeite::UebungsSeite(TFrm_Strangwerk& Fenster, QWidget* parent) : QWidget(parent), Fenster_(Fenster) {
  setObjectName("Seite_Uebung");
}

// Defined here, because the header only forward-declares TZusammenfassung and the unique_ptr needs
// the complete type to delete it.
UebungsSeite::~UebungsSeite() = default;

// Runs on every show, but bauen() returns at once after the first time.
void UebungsSeite::showEvent(QShowEvent* event) {
  bauen();
  QWidget::showEvent(event);
}

void UebungsSeite::bauen() {
  if (gebaut()) return;
  // Inhalt_ gets no parent here; setWidget on the scroll area later takes ownership of it.
  auto* scroll = Rollbereich_ = new QScrollArea(this);
  scroll->setObjectName("Uebung_Rollbereich");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);
  Inhalt_ = new QWidget;
  Inhalt_->setObjectName("Uebung_Inhalt");
  // The create* methods cast this layout to QVBoxLayout, so it must exist before they run.
  new QVBoxLayout(Inhalt_);
  createChoice();
  createTask();
  createButtons();
  scroll->setWidget(Inhalt_);
  // Connections come after all the widgets exist. The final load fills the page with the task for
  // the first level and the lowest number.
  createConnections();
  Uebung_LadenClick();
}

void UebungsSeite::createChoice() {
  auto* row = new QHBoxLayout;
  Uebung_Stufe = new QComboBox(Inhalt_);
  Uebung_Stufe->setObjectName("Uebung_Stufe");
  for (TStufe Stufe : Stufen)
    Uebung_Stufe->addItem(QString::fromUtf8(StufenTitel(Stufe)), QString::fromLatin1(StufenName(Stufe)));
  Uebung_Nummer = new QSpinBox(Inhalt_);
  Uebung_Nummer->setObjectName("Uebung_Nummer");
  // Any number the spin box allows is a valid task number for Uebung_LadenClick.
  Uebung_Nummer->setRange(KleinsteNummer, GroessteNummer);
  Uebung_Nummer->setGroupSeparatorShown(false);
  Uebung_Laden = new QPushButton(QStringLiteral("&Laden"), Inhalt_);
  Uebung_Laden->setObjectName("Uebung_Laden");
  Uebung_Laden->setAutoDefault(true);
  auto* stufe = new QLabel(QStringLiteral("&Stufe:"), Inhalt_);
  stufe->setBuddy(Uebung_Stufe);
  auto* nummer = new QLabel(QStringLiteral("N&ummer:"), Inhalt_);
  nummer->setBuddy(Uebung_Nummer);
  row->addWidget(stufe);
  row->addWidget(Uebung_Stufe);
  row->addSpacing(12);
  row->addWidget(nummer);
  row->addWidget(Uebung_Nummer);
  row->addWidget(Uebung_Laden);
  row->addStretch(1);
  Inhalt_->layout()->addItem(row);
}

void UebungsSeite::createTask() {
  // The static_cast holds because bauen() set a QVBoxLayout on Inhalt_.
  auto* layout = static_cast<QVBoxLayout*>(Inhalt_->layout());
  Uebung_Text = textLabel(Inhalt_, "Uebung_Text");
  Uebung_Text->setAccessibleName(QStringLiteral("Aufgabe"));
  layout->addWidget(Uebung_Text);
  Uebung_Bild = new LeitungsbildAnsicht(Inhalt_);
  Uebung_Bild->setObjectName("Uebung_Bild");
  layout->addWidget(Uebung_Bild);
  Fragen_ = new QGridLayout;
  // A stretch of 3 to 1 gives the question text about three quarters of the width and the answer
  // field one quarter.
  Fragen_->setColumnStretch(0, 3);
  Fragen_->setColumnStretch(1, 1);
  layout->addLayout(Fragen_);
}

void UebungsSeite::createButtons() {
  auto* layout = static_cast<QVBoxLayout*>(Inhalt_->layout());
  auto* row = new QHBoxLayout;
  Uebung_Pruefen = new QPushButton(QStringLiteral("&Prüfen"), Inhalt_);
  Uebung_Pruefen->setObjectName("Uebung_Pruefen");
  Uebung_Uebernehmen = new QPushButton(QStringLiteral("In den &Rechner übernehmen"), Inhalt_);
  Uebung_Uebernehmen->setObjectName("Uebung_Uebernehmen");
  row->addWidget(Uebung_Pruefen);
  row->addWidget(Uebung_Uebernehmen);
  Uebung_LoesungZeigen = new QPushButton(QStringLiteral("Lösung &zeigen"), Inhalt_);
  Uebung_LoesungZeigen->setObjectName("Uebung_LoesungZeigen");
  row->addWidget(Uebung_LoesungZeigen);
  row->addStretch(1);
  layout->addLayout(row);
  Uebung_Zusammenfassung = textLabel(Inhalt_, "Uebung_Zusammenfassung");
  Uebung_Zusammenfassung->setAccessibleName(QStringLiteral("Zusammenfassung"));
  // It takes the focus after „Prüfen“, so a screen reader reads the score.
  Uebung_Zusammenfassung->setFocusPolicy(Qt::StrongFocus);
  layout->addWidget(Uebung_Zusammenfassung);
  Uebung_Rechenweg = textLabel(Inhalt_, "Uebung_Rechenweg");
  Uebung_Rechenweg->setAccessibleName(QString::fromStdString(AufgabenRechenwegTitel()));
  Uebung_Rechenweg->hide();
  layout->addWidget(Uebung_Rechenweg);
  createSheetButtons();
  layout->addStretch(1);
}

void UebungsSeite::createSheetButtons() {
  auto* row = new QHBoxLayout;
  Uebung_Anzahl = new QSpinBox(Inhalt_);
  Uebung_Anzahl->setObjectName("Uebung_Anzahl");
  // Allows 1 to GroessteBlattAnzahl tasks per sheet, starting at 10.
  Uebung_Anzahl->setRange(1, GroessteBlattAnzahl);
  Uebung_Anzahl->setValue(10);
  auto* anzahl =
      new QLabel(QStringLiteral("Blätter für die Klasse, &Anzahl Aufgaben ab der Nummer:"), Inhalt_);
  anzahl->setBuddy(Uebung_Anzahl);
  Uebung_Aufgabenblatt = new QPushButton(QStringLiteral("Aufgabenbla&tt"), Inhalt_);
  Uebung_Aufgabenblatt->setObjectName("Uebung_Aufgabenblatt");
  Uebung_Loesungsblatt = new QPushButton(QStringLiteral("L&ösungsblatt"), Inhalt_);
  Uebung_Loesungsblatt->setObjectName("Uebung_Loesungsblatt");
  // The same three actions go on both buttons; the captured flag chooses the task sheet or the
  // solution sheet.
  for (QPushButton* Knopf : {Uebung_Aufgabenblatt, Uebung_Loesungsblatt}) {
    const bool Loesungen = Knopf == Uebung_Loesungsblatt;
    // The menu is a child of its button and is deleted with it.
    auto* Menue = new QMenu(Knopf);
    Menue->addAction(QStringLiteral("&Drucken…"), this,
                     [this, Loesungen] { UebungsblattDrucken(this, blatt(Loesungen)); });
    Menue->addAction(QStringLiteral("Druck&vorschau…"), this,
                     [this, Loesungen] { UebungsblattVorschau(this, blatt(Loesungen)); });
    Menue->addAction(QStringLiteral("Als &PDF exportieren…"), this,
                     [this, Loesungen] { UebungsblattPdfExportieren(this, blatt(Loesungen)); });
    Knopf->setMenu(Menue);
  }
  row->addWidget(anzahl);
  row->addWidget(Uebung_Anzahl);
  row->addWidget(Uebung_Aufgabenblatt);
  row->addWidget(Uebung_Loesungsblatt);
  row->addStretch(1);
  static_cast<QVBoxLayout*>(Inhalt_->layout())->addLayout(row);
}

// Start number and task count come straight from the spin boxes.
TUebungsblatt UebungsSeite::blatt(bool Loesungen) const {
  return {Stufen[Uebung_Stufe->currentIndex()], Uebung_Nummer->value(), Uebung_Anzahl->value(), Loesungen};
}

void UebungsSeite::createConnections() {
  connect(Uebung_Laden, &QPushButton::clicked, this, &UebungsSeite::Uebung_LadenClick);
  connect(Uebung_Pruefen, &QPushButton::clicked, this, &UebungsSeite::Uebung_PruefenClick);
  connect(Uebung_Uebernehmen, &QPushButton::clicked, this, &UebungsSeite::Uebung_UebernehmenClick);
  connect(Uebung_LoesungZeigen, &QPushButton::clicked, this, &UebungsSeite::Uebung_LoesungZeigenClick);
  // Enter in the number loads the task, as the button does.
  connect(Uebung_Nummer, &QSpinBox::editingFinished, this, [this] {
    // editingFinished also fires when the box loses focus; focus has already left then, so tabbing
    // away does not reload.
    if (Uebung_Nummer->hasFocus()) Uebung_LadenClick();
  });
}

void UebungsSeite::Uebung_LadenClick() {
  // The spin box holds only numbers in range, so the task always exists.
  Aufgabe_ = UebungsAufgabe(Stufen[Uebung_Stufe->currentIndex()], Uebung_Nummer->value());
  // Replacing Aufgabe_ and showing it discards any answers, marking and shown solution of the
  // previous task.
  aufgabeZeigen();
}

void UebungsSeite::Uebung_PruefenClick() {
  bewertungZeigen(Bewerten(Aufgabe_, antworten()));
  // The score in focus, since Qt has no call that announces a text, and in
  // view once the scroll area has laid out the longer texts.
  Uebung_Zusammenfassung->setFocus(Qt::OtherFocusReason);
  // A zero-delay timer runs after the event loop has handled the pending layout changes, so the
  // summary's final position is known.
  QTimer::singleShot(0, this, [this] { Rollbereich_->ensureWidgetVisible(Uebung_Zusammenfassung); });
}

void UebungsSeite::Uebung_LoesungZeigenClick() {
  LoesungGezeigt_ = true;
  // One text per question row, in the same order as Zeilen_.
  const std::vector<std::string> Texte = LoesungsTexte(Aufgabe_);
  for (int i = 0; i < Zeilen_.size(); ++i) {
    Zeilen_[i].Loesung->setText(QString::fromStdString(Texte[static_cast<std::size_t>(i)]));
    Zeilen_[i].Loesung->show();
  }
  // The worked solution starts with a title line. Each group adds a blank line, its title and its
  // lines; one group "A" with lines z1 and z2 gives "Titel\n\nA\nz1\nz2".
  QStringList Zeilen{QString::fromStdString(AufgabenRechenwegTitel())};
  for (const TAufgabenRechenwegGruppe& G : AufgabenRechenweg(Aufgabe_)) {
    Zeilen << QString() << QString::fromStdString(G.Titel);
    for (const std::string& Zeile : G.Zeilen) Zeilen << QString::fromStdString(Zeile);
  }
  Uebung_Rechenweg->setText(Zeilen.join('\n'));
  Uebung_Rechenweg->show();
  // Redrawn so the summary now notes that the solution was shown.
  zusammenfassungZeigen();
}

void UebungsSeite::Uebung_UebernehmenClick() {
  // Through the file handling, so changed inputs of an open file are asked about.
  // A task of the level "Nachweis" sets the Nachweis's inputs too; any other the defaults.
  Fenster_.fileHandling().eingabenUebernehmen(StrangEingaben(Aufgabe_.Eingaben),
                                              NachweisEingaben(Aufgabe_.Eingaben));
}

void UebungsSeite::aufgabeZeigen() {
  Uebung_Text->setText(QString::fromStdString(Aufgabe_.Titel + "\n\n" + Aufgabe_.Text));
  Uebung_Bild->setDaten(Aufgabe_.Bild);
  Uebung_Zusammenfassung->clear();
  LoesungGezeigt_ = false;
  // Clearing the flag and the summary starts a new task unmarked.
  Zusammenfassung_.reset();
  Uebung_Rechenweg->clear();
  Uebung_Rechenweg->hide();
  fragenZeigen();
}

// Deleting a widget also removes it from the grid layout.
void UebungsSeite::fragenLeeren() {
  for (const FragenZeile& Zeile : Zeilen_) {
    delete Zeile.Frage;
    delete Zeile.Antwort;
    delete Zeile.Bewertung;
    delete Zeile.Loesung;
  }
  Zeilen_.clear();
}

void UebungsSeite::fragenZeigen() {
  fragenLeeren();
  // Widgets made after the window join its focus chain at the end; the
  // page's own order runs from the level to the sheets.
  setTabOrder(Uebung_Stufe, Uebung_Nummer);
  // The fixed part of the focus chain is reset on each load, and the new answer fields are
  // threaded in after Laden.
  setTabOrder(Uebung_Nummer, Uebung_Laden);
  QWidget* Vorher = Uebung_Laden;
  for (std::size_t i = 0; i < Aufgabe_.Fragen.size(); ++i) {
    const TFrage& F = Aufgabe_.Fragen[i];
    const QString Nr = QString::number(i + 1);
    FragenZeile Zeile;
    // The empty name is replaced below by a numbered one.
    Zeile.Frage = textLabel(Inhalt_, "");
    Zeile.Frage->setObjectName("Uebung_Frage_" + Nr);
    Zeile.Frage->setText(Nr + QStringLiteral(". ") + QString::fromStdString(F.Text));
    if (F.Rundung == TRundung::JaNein) {
      auto* Wahl = new QComboBox(Inhalt_);
      // The empty first entry leaves a yes/no question unanswered until the user picks one, and an
      // empty text is sent in that case.
      Wahl->addItems({QString(), QStringLiteral("ja"), QStringLiteral("nein")});
      Zeile.Antwort = Wahl;
    } else {
      auto* Feld = new QLineEdit(Inhalt_);
      Feld->setMaxLength(static_cast<int>(LaengsteAntwort));
      Feld->setPlaceholderText(QString::fromStdString(F.Einheit));
      Zeile.Antwort = Feld;
    }
    Zeile.Antwort->setObjectName("Uebung_Antwort_" + Nr);
    Zeile.Antwort->setAccessibleName(QStringLiteral("Antwort %1").arg(Nr));
    Zeile.Antwort->setAccessibleDescription(Zeile.Frage->text());
    Zeile.Frage->setBuddy(Zeile.Antwort);
    Zeile.Bewertung = textLabel(Inhalt_, "");
    Zeile.Bewertung->setObjectName("Uebung_Bewertung_" + Nr);
    Zeile.Bewertung->hide();
    Zeile.Loesung = textLabel(Inhalt_, "");
    Zeile.Loesung->setObjectName("Uebung_Loesung_" + Nr);
    Zeile.Loesung->hide();
    // Each question takes three grid rows: text and answer, then the marking, then the solution,
    // both spanning the two columns. Question 2 (i = 1) uses rows 3, 4 and 5.
    const int Reihe = static_cast<int>(3 * i);
    Fragen_->addWidget(Zeile.Frage, Reihe, 0);
    Fragen_->addWidget(Zeile.Antwort, Reihe, 1);
    Fragen_->addWidget(Zeile.Bewertung, Reihe + 1, 0, 1, 2);
    Fragen_->addWidget(Zeile.Loesung, Reihe + 2, 0, 1, 2);
    // Links each answer to the one before it, so Tab goes through the questions in order.
    setTabOrder(Vorher, Zeile.Antwort);
    Vorher = Zeile.Antwort;
    Zeilen_.push_back(Zeile);
  }
  // Continues the chain from the last answer (or from Laden if there are no questions) through the
  // buttons to the sheet controls.
  setTabOrder(Vorher, Uebung_Pruefen);
  setTabOrder(Uebung_Pruefen, Uebung_Uebernehmen);
  setTabOrder(Uebung_Uebernehmen, Uebung_LoesungZeigen);
  setTabOrder(Uebung_LoesungZeigen, Uebung_Anzahl);
  setTabOrder(Uebung_Anzahl, Uebung_Aufgabenblatt);
  setTabOrder(Uebung_Aufgabenblatt, Uebung_Loesungsblatt);
}

// One answer per row, in question order, which is the order Bewerten receives.
std::vector<std::string> UebungsSeite::antworten() const {
  std::vector<std::string> Antworten;
  for (const FragenZeile& Zeile : Zeilen_) {
    // The static_cast in the else branch holds because fragenZeigen creates only combo boxes and
    // line edits as answers.
    if (auto* Wahl = qobject_cast<QComboBox*>(Zeile.Antwort))
      Antworten.push_back(Wahl->currentText().toStdString());
    else
      Antworten.push_back(static_cast<QLineEdit*>(Zeile.Antwort)->text().toStdString());
  }
  return Antworten;
}

void UebungsSeite::bewertungZeigen(const TBewertung& Bewertung) {
  for (int i = 0; i < Zeilen_.size(); ++i) {
    // The markings are read by row index, in the same order as the rows.
    const TFragenBewertung& B = Bewertung.Fragen[static_cast<std::size_t>(i)];
    QLabel* Feld = Zeilen_[i].Bewertung;
    Feld->setText(BewertungText(B));
    // Stores the verdict's name as a dynamic property, which a style sheet can select on.
    Feld->setProperty("bewertung", QString::fromLatin1(UrteilName(B.Urteil)));
    Feld->show();
  }
  // A copy is kept so that a later „Lösung zeigen“ can rebuild the summary without marking again.
  Zusammenfassung_ = std::make_unique<TZusammenfassung>(Bewertung.Zusammenfassung);
  zusammenfassungZeigen();
}

void UebungsSeite::zusammenfassungZeigen() {
  // The pointer is null until the first „Prüfen“ on this task.
  Uebung_Zusammenfassung->setText(
      QString::fromStdString(ZusammenfassungsText(Zusammenfassung_.get(), LoesungGezeigt_)));
}
