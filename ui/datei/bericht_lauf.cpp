#include "ui/datei/bericht_lauf.h"

#include <string>
#include <vector>

#include "calc/berechnung.h"
#include "calc/fehler.h"
#include "tables/tabellen.h"
#include "tables/temperatur.h"
#include "ui/datei/meldung_text.h"
#include "formular/gitter_beschriftung.h"

namespace {

constexpr int Spalten = 5;

// The report list and the output grid as plain texts.
class TTextAusgabe : public TErgebnisAusgabe {
 public:
  explicit TTextAusgabe(TBerichtLauf& Lauf) : Lauf_(Lauf) {}
  void BerichtLeeren() override { Lauf_.Bericht.clear(); }
  void BerichtZeile(const std::string& Text) override { Lauf_.Bericht << QString::fromStdString(Text); }
  void AusgabeZelle(int Spalte, int Zeile, const std::string& Text) override {
    if (Zeile >= 0 && Zeile < Lauf_.Ausgabetabelle.size() && Spalte >= 0 && Spalte < Spalten)
      Lauf_.Ausgabetabelle[Zeile][Spalte] = QString::fromStdString(Text);
  }

 private:
  TBerichtLauf& Lauf_;
};

// The output grid of a fresh window after the file's number of lines was
// selected: headers from window creation, row labels only where the number
// of lines changed.
QList<QStringList> LeeresGitter(int Anzahl) {
  QList<QStringList> Gitter(Anzahl + 1, QStringList(Spalten));
  for (std::size_t Spalte = 0; Spalte < AusgabeKoepfe.size(); ++Spalte)
    Gitter[0][static_cast<qsizetype>(Spalte)] = QString::fromUtf8(AusgabeKoepfe[Spalte]);
  if (Anzahl != StartLeitungen)
    for (int Zeile = 1; Zeile <= Anzahl; ++Zeile)
      Gitter[Zeile][0] = QString::fromStdString(LeitungsBeschriftung(Zeile));
  return Gitter;
}

}  // namespace

TBerichtLauf BerichtBerechnen(const TStrangEingaben& Eingaben) {
  InitTabellen();
  TBerichtLauf Lauf;
  Lauf.Ausgabetabelle = LeeresGitter(Eingaben.Anzahl);

  // The state as the window holds it after opening the file: the loss mode
  // follows its radio group, the temperature factor its position, the
  // simultaneity value comes from the file; the rest the calculation reads
  // from the inputs.
  TBerechnungsZustand Zustand;
  Zustand.VerlustNachPv = Eingaben.VerlustNachPv;
  Zustand.TempFaktor = TemperaturFaktor(Eingaben.Temperatur);
  Zustand.Gleichzeitigkeit = Eingaben.Gleichzeitigkeit;

  TBerechnungsEingabe Eingabe;
  Eingabe.StromartIndex = Eingaben.Stromart;
  Eingabe.VerlegungsArtIndex = Eingaben.VerlegungsArt;
  Eingabe.TemperaturText = std::to_string(Eingaben.Temperatur);
  Eingabe.Anzahl = Eingaben.Anzahl;
  Eingabe.VerlustText = Eingaben.Verluste;
  Eingabe.SpannungText = Eingaben.Spannung;
  for (int Zeile = 0; Zeile < Eingaben.Anzahl; ++Zeile) {
    const auto& Zellen = Eingaben.Zellen[static_cast<std::size_t>(Zeile)];
    Eingabe.Zeilen.push_back({Zellen[0], Zellen[1], Zellen[2]});
  }

  TTextAusgabe Ausgabe(Lauf);
  try {
    Berechnen(Eingabe, Zustand, Ausgabe);
  } catch (const TRechenFehler& Fehler) {
    // As the error box shows it, also where a quoted text holds a NUL.
    Lauf.Fehler = errorBoxText(QString::fromStdString(Fehler.Meldung()));
  } catch (const std::exception& Fehler) {
    Lauf.Fehler = errorBoxText(QString::fromStdString(Fehler.what()));
  }
  return Lauf;
}

QString BerichtAlsText(const TBerichtLauf& Lauf) {
  QString Text;
  for (const QString& Zeile : Lauf.Bericht) Text += Zeile + QLatin1Char('\n');
  Text += QLatin1Char('\n');
  for (const QStringList& Zeile : Lauf.Ausgabetabelle)
    Text += Zeile.join(QLatin1Char('\t')) + QLatin1Char('\n');
  return Text;
}
