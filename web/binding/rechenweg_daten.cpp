#include "web/binding/rechenweg_daten.h"

#include <string>

#include "calc/rechenweg_text.h"
#include "zahlen/lesbare_zahl.h"

using emscripten::val;

namespace {

void Anhaengen(val& Feld, const val& Wert) { Feld.call<void>("push", Wert); }

const TRechenSchritt* Finde(const TRechenweg& Schritte, TSchrittArt Art) {
  for (const TRechenSchritt& S : Schritte)
    if (S.Art == Art) return &S;
  return nullptr;
}

val Punkt(const std::string& Vorne, const std::string& Stark, const std::string& Hinten, bool Warnung) {
  val P = val::object();
  P.set("vorne", Vorne);
  P.set("stark", Stark);
  P.set("hinten", Hinten);
  P.set("warnung", Warnung);
  return P;
}

// What the run comes to, above the steps.
val Ergebnis(const TRechenweg& Schritte) {
  val Punkte = val::array();
  if (const TRechenSchritt* Q = Finde(Schritte, TSchrittArt::ZuVerlegen))
    Anhaengen(Punkte, Punkt("Zu verlegender Querschnitt: ", LesbareZahl(Q->Ergebnis, "mm²"),
                            " – " + SchrittText(*Q).Folgerung, false));
  if (const TRechenSchritt* N = Finde(Schritte, TSchrittArt::Nennstrom))
    Anhaengen(Punkte, Punkt("Sicherung: ", LesbareZahl(N->Ergebnis, "A"), "", false));
  if (const TRechenSchritt* U = Finde(Schritte, TSchrittArt::Uv)) {
    std::string Prozent;
    if (const TRechenSchritt* P = Finde(Schritte, TSchrittArt::UvProzent))
      Prozent = " (" + LesbareZahl(P->Ergebnis, "%") + ")";
    Anhaengen(Punkte, Punkt("Spannungsfall: ", LesbareZahl(U->Ergebnis, "V"), Prozent, false));
  }
  for (const TRechenSchritt& S : Schritte) {
    if (Gruppe(S.Art) == TSchrittGruppe::Warnungen)
      Anhaengen(Punkte, Punkt("Achtung: " + SchrittText(S).Was, "", "", true));
    if (S.Art == TSchrittArt::Fehler)
      Anhaengen(Punkte, Punkt("", "Die Berechnung bricht ab: ", S.Meldung, true));
  }
  return Punkte;
}

val Schritt(const TRechenSchritt& S) {
  const TSchrittText T = SchrittText(S);
  val Rechnung = val::array();
  for (const std::string* Teil : {&T.Formel, &T.Eingesetzt})
    if (!Teil->empty()) Anhaengen(Rechnung, val(*Teil));
  val Belege = val::array();
  if (!T.Bericht.empty()) Anhaengen(Belege, val("Bericht: »" + T.Bericht + "«"));
  if (!T.Gitter.empty()) Anhaengen(Belege, val("Ausgabetabelle: »" + T.Gitter + "«"));
  val Objekt = val::object();
  Objekt.set("was", T.Was);
  Objekt.set("rechnung", Rechnung);
  Objekt.set("ergebnis", T.Ergebnis);
  Objekt.set("eingabe", T.Eingabe);
  Objekt.set("belege", Belege);
  Objekt.set("folgerung", T.Folgerung);
  Objekt.set("warnung", Gruppe(S.Art) == TSchrittGruppe::Warnungen);
  return Objekt;
}

}  // namespace

val RechenwegDaten(const TRechenweg& Schritte) {
  val Gruppen = val::array();
  val Offen = val::null();
  TSchrittGruppe Aktuell{};
  for (const TRechenSchritt& S : NachGruppen(Schritte)) {
    if (Offen.isNull() || Gruppe(S.Art) != Aktuell) {
      Aktuell = Gruppe(S.Art);
      Offen = val::object();
      Offen.set("titel", std::string(GruppenTitel(Aktuell)));
      Offen.set("schritte", val::array());
      Anhaengen(Gruppen, Offen);
    }
    val Liste = Offen["schritte"];
    Anhaengen(Liste, Schritt(S));
  }
  val Daten = val::object();
  Daten.set("ergebnis", Ergebnis(Schritte));
  Daten.set("gruppen", Gruppen);
  return Daten;
}

val LeitungsbildDaten(const TRechenweg& Schritte) {
  val Lasten = val::array();
  std::string Einspeisung;
  int Anzahl = 0;
  auto Last = [&Lasten, &Anzahl](int k) { return k >= 1 && k <= Anzahl ? Lasten[k - 1] : val::null(); };
  for (const TRechenSchritt& S : Schritte) {
    switch (S.Art) {
      case TSchrittArt::Spannung:
        Einspeisung = LesbareZahl(S.Ergebnis, "V");
        break;
      case TSchrittArt::LastStrom: {
        val L = val::object();
        L.set("laenge", LesbareZahl(S.Werte[2], "m"));
        L.set("abschnittsstrom", std::string("?"));
        L.set("strom", LesbareZahl(S.Ergebnis, "A"));
        L.set("cosPhi", LesbareZahl(S.Werte[3]));
        L.set("spannung", std::string());
        L.set("fall", std::string());
        Anhaengen(Lasten, L);
        ++Anzahl;
        break;
      }
      case TSchrittArt::IAbschnitt:
        if (val L = Last(S.Nummer); !L.isNull()) L.set("abschnittsstrom", LesbareZahl(S.Ergebnis, "A"));
        break;
      case TSchrittArt::Lastspannung:
        if (val L = Last(S.Nummer); !L.isNull()) {
          L.set("spannung", LesbareZahl(S.Ergebnis, "V"));
          L.set("fall", LesbareZahl(S.Werte[2], "V"));
        }
        break;
      default:
        break;
    }
  }
  val Daten = val::object();
  Daten.set("einspeisung", Einspeisung);
  Daten.set("lasten", Lasten);
  return Daten;
}
