/*
 * Builds the worked-solution page from one run's steps. It starts with a conclusion list drawn
 * from particular step kinds. Then come the steps reordered by NachGruppen, with one titled group
 * for each stretch of equal group. Row and conclusion texts come from SchrittText.
 */
#include "formular/rechenweg_anzeige.h"

#include "calc/rechenweg_text.h"
#include "zahlen/lesbare_zahl.h"

namespace {

// Returns the first step of that kind, or null. Later steps of the same kind are ignored.
const TRechenSchritt* Finde(const TRechenweg& Schritte, TSchrittArt Art) {
  for (const TRechenSchritt& S : Schritte)
    if (S.Art == Art) return &S;
  return nullptr;
}

bool IstWarnung(const TRechenSchritt& S) { return Gruppe(S.Art) == TSchrittGruppe::Warnungen; }

std::vector<TErgebnisPunkt> Ergebnis(const TRechenweg& Schritte) {
  std::vector<TErgebnisPunkt> Punkte;
  if (const TRechenSchritt* Q = Finde(Schritte, TSchrittArt::ZuVerlegen))
    Punkte.push_back({"Zu verlegender Querschnitt: ", LesbareZahl(Q->Ergebnis, "mm²"),
                      " – " + SchrittText(*Q).Folgerung, false});
  if (const TRechenSchritt* N = Finde(Schritte, TSchrittArt::Nennstrom))
    Punkte.push_back({"Sicherung: ", LesbareZahl(N->Ergebnis, "A"), "", false});
  if (const TRechenSchritt* U = Finde(Schritte, TSchrittArt::Uv)) {
    std::string Prozent;
    // The percentage is added only when the voltage drop itself is present.
    if (const TRechenSchritt* P = Finde(Schritte, TSchrittArt::UvProzent))
      Prozent = " (" + LesbareZahl(P->Ergebnis, "%") + ")";
    Punkte.push_back({"Spannungsfall: ", LesbareZahl(U->Ergebnis, "V"), Prozent, false});
  }
  for (const TRechenSchritt& S : Schritte) {
    if (IstWarnung(S)) Punkte.push_back({"Achtung: " + SchrittText(S).Was, "", "", true});
    if (S.Art == TSchrittArt::Fehler)
      Punkte.push_back({"", "Die Berechnung bricht ab:", " " + S.Meldung, true});
  }
  return Punkte;
}

TRechenwegZeile Zeile(const TRechenSchritt& S) {
  const TSchrittText T = SchrittText(S);
  TRechenwegZeile Z;
  Z.Was = T.Was;
  // Formula first, then the substituted numbers, each only when given. A row may therefore have
  // zero, one or two calculation parts.
  for (const std::string* Teil : {&T.Formel, &T.Eingesetzt})
    if (!Teil->empty()) Z.Rechnung.push_back(*Teil);
  Z.Ergebnis = T.Ergebnis;
  Z.Eingabe = T.Eingabe;
  if (!T.Bericht.empty()) Z.Belege.push_back("Bericht: »" + T.Bericht + "«");
  if (!T.Gitter.empty()) Z.Belege.push_back("Ausgabetabelle: »" + T.Gitter + "«");
  Z.Folgerung = T.Folgerung;
  Z.Warnung = IstWarnung(S);
  return Z;
}

}  // namespace

TRechenwegAnzeige RechenwegAnzeige(const TRechenweg& Schritte) {
  TRechenwegAnzeige Anzeige;
  if (Schritte.empty()) return Anzeige;
  Anzeige.Ergebnis = Ergebnis(Schritte);
  // Aktuell starts value-initialised. The empty-list check opens the first group whatever that
  // value is.
  TSchrittGruppe Aktuell{};
  for (const TRechenSchritt& S : NachGruppen(Schritte)) {
    // A new group starts whenever the group changes. NachGruppen must keep each group's steps
    // together, or a title would appear more than once.
    if (Anzeige.Gruppen.empty() || Gruppe(S.Art) != Aktuell) {
      Aktuell = Gruppe(S.Art);
      Anzeige.Gruppen.push_back({GruppenTitel(Aktuell), {}});
    }
    Anzeige.Gruppen.back().Zeilen.push_back(Zeile(S));
  }
  return Anzeige;
}

std::string RechenwegHinweisText() {
  return "Hier erscheint der Rechenweg, sobald Sie auf der Seite „Berechnung für Kupferleitungen“ "
         "auf „Berechnen“ klicken oder eine Beispielaufgabe wählen.";
}
