/*
 * Marks a trainee's answers to a task. Bewerten first reads every text into a TBogen and then
 * marks the questions strictly in task order. Each verdict is written back into the Bogen, so a
 * later question's Folgewert can build on earlier answers and can know whether they were right. A
 * numeric answer is checked in a fixed order: first against the exact value, then against the
 * follow-on value from the trainee's own plausible earlier answers, and last by Fehlerbilder for a
 * typical mistake. Zusammenfassung then counts the verdicts, collects the mistakes and the groups
 * to reread, and words it all.
 */
#include "uebung/bewertung.h"

#include <algorithm>
#include <optional>

#include "formular/rechenweg_nachweis.h"
#include "uebung/antwort.h"
#include "uebung/fehlerbilder.h"
#include "uebung/nachrechnen.h"
#include "uebung/nachweis_nachrechnen.h"
#include "uebung/nachweis_schritt.h"
#include "uebung/vergleich.h"

namespace {

using TArt = TAntwort::TArt;

// The trainee's answers by key, as read and as marked so far.
class TBogen {
 public:
  // A missing text is read as an empty string, so fewer texts than questions leave the rest
  // unanswered, and extra texts are ignored. Antworten_ and Urteile_ are indexed like
  // Aufgabe.Fragen.
  TBogen(const TUebungsAufgabe& Aufgabe, const std::vector<std::string>& Texte) : Aufgabe_(Aufgabe) {
    for (std::size_t i = 0; i < Aufgabe.Fragen.size(); ++i) {
      const TFrage& F = Aufgabe.Fragen[i];
      const std::string Text = i < Texte.size() ? Texte[i] : std::string();
      Antworten_.push_back(F.Rundung == TRundung::JaNein ? JaNeinAntwortLesen(Text)
                                                         : ZahlAntwortLesen(Text, F.Einheit));
    }
    // Each verdict stays NichtBeantwortet until FrageBewerten sets it, so Eigener reports Richtig
    // as false for a question not yet marked.
    Urteile_.resize(Aufgabe.Fragen.size(), TUrteil::NichtBeantwortet);
  }

  const TAntwort& Antwort(std::size_t i) const { return Antworten_[i]; }
  void Urteilen(std::size_t i, TUrteil Urteil) { Urteile_[i] = Urteil; }

  // The trainee's own value for an earlier question, where it may carry a
  // follow-on: answered, plausible; and whether it was marked right.
  struct TEigen {
    Extended Wert;
    bool Richtig;
  };
  // Uses the first question with the key. A key the task lacks, a non-number answer, or a value
  // Plausibel rejects against the exact value gives no follow-on, so a wild earlier answer can
  // never excuse a later one.
  std::optional<TEigen> Eigener(const char* Schluessel) const {
    for (std::size_t i = 0; i < Aufgabe_.Fragen.size(); ++i) {
      if (Aufgabe_.Fragen[i].Schluessel != Schluessel) continue;
      if (Antworten_[i].Art != TArt::Zahl || !Plausibel(Antworten_[i].Wert, Aufgabe_.Fragen[i].Wert))
        return std::nullopt;
      return TEigen{Antworten_[i].Wert, Urteile_[i] == TUrteil::Richtig};
    }
    return std::nullopt;
  }

 private:
  // This is a reference, so the task must outlive the Bogen.
  const TUebungsAufgabe& Aufgabe_;
  std::vector<TAntwort> Antworten_;
  std::vector<TUrteil> Urteile_;
};

// The value a later answer is also marked against: the core's formula with
// the trainee's own earlier answers. Exactly these follow-on errors exist.
struct TFolgewert {
  Extended Wert;
  bool AllesRichtig;  // every earlier answer it rests on was right
};

// A yes/no value as a follow-on: 1 for ja, 0 for nein.
std::optional<TFolgewert> JaNeinFolge(const std::optional<bool>& Ja, bool AllesRichtig) {
  // When the ...Mit call yields no yes/no value, there is no follow-on and the answer is marked on
  // the exact value alone.
  if (!Ja) return std::nullopt;
  return TFolgewert{Extended(*Ja ? 1 : 0), AllesRichtig};
}

std::optional<TFolgewert> ZahlFolge(const std::optional<Extended>& Wert, bool AllesRichtig) {
  if (!Wert) return std::nullopt;
  return TFolgewert{*Wert, AllesRichtig};
}

// The level "Nachweis": each step from the one value before it, and the
// disconnection from Ik and Ia.
std::optional<TFolgewert> NachweisFolgewert(const TFrage& F, const TLoesung& L, const TBogen& Bogen) {
  const std::string& K = F.Schluessel;
  using Eigen = std::optional<TBogen::TEigen>;
  const auto Aus = [&](const char* Frueher) -> Eigen { return Bogen.Eigener(Frueher); };
  // Each Nachweis value follows from one earlier answer along this chain: Haeufungsfaktor to Iz,
  // Iz to Ueberlastschutz, Leitungslaenge to RSchleife, RSchleife to Zs, and Zs to Ik. If the
  // earlier answer is unusable, control falls through to the final nullopt, because the keys are
  // distinct.
  if (K == frage::Iz)
    if (const Eigen f = Aus(frage::Haeufungsfaktor)) return ZahlFolge(IzMit(L, f->Wert), f->Richtig);
  if (K == frage::Ueberlastschutz)
    if (const Eigen Iz = Aus(frage::Iz)) return JaNeinFolge(UeberlastschutzMit(L, Iz->Wert), Iz->Richtig);
  if (K == frage::RSchleife)
    if (const Eigen l = Aus(frage::Leitungslaenge)) return ZahlFolge(RSchleifeMit(L, l->Wert), l->Richtig);
  if (K == frage::Zs)
    if (const Eigen R = Aus(frage::RSchleife)) return ZahlFolge(ZsMit(L, R->Wert), R->Richtig);
  if (K == frage::Ik)
    if (const Eigen Zs = Aus(frage::Zs)) return ZahlFolge(IkMit(L, Zs->Wert), Zs->Richtig);
  if (K == frage::Abschaltbedingung) {
    const Eigen Ik = Aus(frage::Ik), Ia = Aus(frage::Ia);
    // Needs both Ik and Ia. The follow-on counts as all right only when both were marked right.
    if (Ik && Ia) return JaNeinFolge(AbschaltungMit(Ik->Wert, Ia->Wert), Ik->Richtig && Ia->Richtig);
  }
  return std::nullopt;
}

std::optional<TFolgewert> Folgewert(const TUebungsAufgabe& Aufgabe, const TFrage& F, const TBogen& Bogen) {
  const TLoesung& L = Aufgabe.Loesung;
  if (Aufgabe.Stufe == TStufe::Nachweis) return NachweisFolgewert(F, L, Bogen);
  const std::string& K = F.Schluessel;
  // For a power-loss limit, the loss cross-section rests on MomentIQuadrat and PvMax; otherwise it
  // rests on MomentIw and UvMax.
  const bool Pv = VerlustIstLeistung(L.VerlustNachPv);
  if (K == frage::QuerschnittVerlust) {
    const auto Moment = Bogen.Eigener(Pv ? frage::MomentIQuadrat : frage::MomentIw);
    const auto Zulaessig = Bogen.Eigener(Pv ? frage::PvMax : frage::UvMax);
    if (!Moment || !Zulaessig) return std::nullopt;
    return TFolgewert{QuerschnittVerlustAus(L, Moment->Wert, Zulaessig->Wert),
                      Moment->Richtig && Zulaessig->Richtig};
  }
  if (K == frage::Querschnitt) {
    const auto Strom = Bogen.Eigener(frage::QuerschnittStrom);
    const auto Verlust = Bogen.Eigener(frage::QuerschnittVerlust);
    if (!Strom || !Verlust) return std::nullopt;
    // The chosen cross-section rests on both earlier cross-sections, the one by current and the
    // one by loss.
    return TFolgewert{QuerschnittAus(Strom->Wert, Verlust->Wert), Strom->Richtig && Verlust->Richtig};
  }
  // The fuse and all actual losses follow from the trainee's chosen cross-section alone. Any other
  // key, such as Iges, has no follow-on.
  const bool AusQuerschnitt = K == frage::Nennstrom || K == frage::Uv || K == frage::UvProzent ||
                              K == frage::Pv || K == frage::PvProzent ||
                              K == frage::SpannungLetzterVerbraucher;
  if (!AusQuerschnitt) return std::nullopt;
  const auto Querschnitt = Bogen.Eigener(frage::Querschnitt);
  if (!Querschnitt) return std::nullopt;
  Extended Wert = 0;
  if (K == frage::Nennstrom) {
    Wert = NennstromAus(L, Querschnitt->Wert);
  } else {
    // VerlusteBei gives all losses for that cross-section. They are copied into a TKette, and
    // KettenWert is handed the key and Wert so it can select the value this question asks for.
    const TVerluste V = VerlusteBei(L, Querschnitt->Wert);
    TKette Kette;
    Kette.Uv = V.Uv;
    Kette.UvProzent = V.UvProzent;
    Kette.Pv = V.Pv;
    Kette.PvProzent = V.PvProzent;
    Kette.SpannungLetzterVerbraucher = V.SpannungLetzterVerbraucher;
    KettenWert(Kette, K, Wert);
  }
  // Whether the follow-on counts as all right depends only on the cross-section's verdict.
  return TFolgewert{Wert, Querschnitt->Richtig};
}

// Questions with an empty unit, such as ja/nein and the grouping factor, show the bare rounded
// value, e.g. "nein"; otherwise the unit is appended, as in "2,38 mm²".
std::string MitEinheit(const TFrage& F) {
  const std::string Wert = GerundeteLoesung(F);
  return F.Einheit.empty() ? Wert : Wert + " " + F.Einheit;
}

// The verdict must be stored in the Bogen before returning, because later questions read it
// through Eigener. For ja/nein the follow-on is always computed; for numbers it is computed only
// after the exact check fails.
TFragenBewertung FrageBewerten(const TUebungsAufgabe& Aufgabe, std::size_t i, TBogen& Bogen,
                               const TFehlerbilder& Fehlerbilder) {
  const TFrage& F = Aufgabe.Fragen[i];
  const TLoesung& L = Aufgabe.Loesung;
  const TAntwort& A = Bogen.Antwort(i);
  TFragenBewertung B;
  B.RichtigerWert = MitEinheit(F);
  B.Unlesbar = A.Art == TArt::Unlesbar;
  if (A.Art == TArt::Leer || A.Art == TArt::Unlesbar) {
    B.Urteil = TUrteil::NichtBeantwortet;
  } else if (F.Rundung == TRundung::JaNein) {
    const bool Ja = A.Art == TArt::Ja;
    const auto Folge = Folgewert(Aufgabe, F, Bogen);
    // A stored value that is not zero means ja, so the trainee's ja matches a value of 1.
    if (Ja == (F.Wert != 0))
      B.Urteil = TUrteil::Richtig;
    else if (Folge && Ja == (Folge->Wert != 0))
      B.Urteil = Folge->AllesRichtig ? TUrteil::Richtig : TUrteil::Folgefehler;
    else
      B.Urteil = TUrteil::Falsch;
  } else if (Stimmt(F, L, A.Wert, F.Wert)) {
    B.Urteil = TUrteil::Richtig;
  } else if (const auto Folge = Folgewert(Aufgabe, F, Bogen); Folge && Stimmt(F, L, A.Wert, Folge->Wert)) {
    // Carrying one's own right, rounded values forward is no error at all.
    B.Urteil = Folge->AllesRichtig ? TUrteil::Richtig : TUrteil::Folgefehler;
  } else {
    B.Urteil = TUrteil::Falsch;
    // Only a wrong numeric answer gets a typical mistake; a wrong ja/nein answer gets none.
    B.Fehlerbild = Fehlerbilder.Erkennen(F, A.Wert);
  }
  Bogen.Urteilen(i, B.Urteil);
  // Both richtig and folgefehler earn the point, so the maximum equals the number of questions.
  B.Punkte = B.Urteil == TUrteil::Richtig || B.Urteil == TUrteil::Folgefehler ? 1 : 0;
  // The worked solution's own step is tried first, then the Nachweis's step text. If neither
  // exists, HatSchritt stays false.
  if (const TRechenSchritt* S = FragenSchritt(Aufgabe, F)) {
    B.HatSchritt = true;
    B.Schritt = SchrittText(*S);
  } else if (const std::optional<TSchrittText> N = NachweisFragenSchritt(Aufgabe, F)) {
    B.HatSchritt = true;
    B.Schritt = *N;
  }
  return B;
}

// Skips empty entries and duplicates and keeps the order in which entries first appear. Two
// questions showing the same mistake list it once.
void Hinzufuegen(std::vector<std::string>& Liste, const std::string& Eintrag) {
  if (!Eintrag.empty() && std::find(Liste.begin(), Liste.end(), Eintrag) == Liste.end())
    Liste.push_back(Eintrag);
}

// For example: "5 von 8 Punkten: 4 richtig, 1 Folgefehler, 2 falsch, 1 nicht beantwortet." Any
// mistake sentences follow, then the groups to reread joined by "; ".
std::string Zusammenfassen(const TZusammenfassung& Z) {
  std::string Text = std::to_string(Z.Punkte) + " von " + std::to_string(Z.Fragen) +
                     " Punkten: " + std::to_string(Z.Richtig) + " richtig, " + std::to_string(Z.Folgefehler) +
                     " Folgefehler, " + std::to_string(Z.Falsch) + " falsch, " +
                     std::to_string(Z.NichtBeantwortet) + " nicht beantwortet.";
  for (const std::string& Satz : Z.Fehlerbilder) Text += " " + Satz;
  if (!Z.NochmalLesen.empty()) {
    Text += " Im Rechenweg noch einmal lesen: ";
    for (std::size_t i = 0; i < Z.NochmalLesen.size(); ++i) Text += (i ? "; " : "") + Z.NochmalLesen[i];
    Text += ".";
  }
  return Text;
}

TZusammenfassung Zusammenfassung(const TUebungsAufgabe& Aufgabe,
                                 const std::vector<TFragenBewertung>& Fragen) {
  TZusammenfassung Z;
  Z.Fragen = static_cast<int>(Fragen.size());
  std::vector<TSchrittGruppe> Gruppen;
  bool NachweisLesen = false;
  for (std::size_t i = 0; i < Fragen.size(); ++i) {
    const TFragenBewertung& B = Fragen[i];
    Z.Punkte += B.Punkte;
    Z.Richtig += B.Urteil == TUrteil::Richtig;
    Z.Folgefehler += B.Urteil == TUrteil::Folgefehler;
    Z.Falsch += B.Urteil == TUrteil::Falsch;
    Z.NichtBeantwortet += B.Urteil == TUrteil::NichtBeantwortet;
    Hinzufuegen(Z.Fehlerbilder, B.Fehlerbild);
    // Only wrong and unanswered questions send the trainee back to the worked solution; a
    // follow-on error does not. Nachweis values have no TRechenSchritt, so the AusNachweis flag
    // tracks them instead.
    if (B.Urteil == TUrteil::Falsch || B.Urteil == TUrteil::NichtBeantwortet) {
      if (const TRechenSchritt* S = FragenSchritt(Aufgabe, Aufgabe.Fragen[i]))
        Gruppen.push_back(Gruppe(S->Art));
      NachweisLesen |= Aufgabe.Fragen[i].AusNachweis;
    }
  }
  // In the order the worked solution shows its groups; its part "Nachweis" comes last.
  std::sort(Gruppen.begin(), Gruppen.end());
  for (TSchrittGruppe G : Gruppen) Hinzufuegen(Z.NochmalLesen, GruppenTitel(G));
  // The Nachweis title is added after all sorted groups, and only once.
  if (NachweisLesen) Hinzufuegen(Z.NochmalLesen, RechenwegNachweisTitel);
  Z.Text = Zusammenfassen(Z);
  return Z;
}

}  // namespace

// NichtBeantwortet, and any value outside the enum, reach the final return.
const char* UrteilName(TUrteil Urteil) {
  switch (Urteil) {
    case TUrteil::Richtig:
      return "richtig";
    case TUrteil::Falsch:
      return "falsch";
    case TUrteil::Folgefehler:
      return "folgefehler";
    case TUrteil::NichtBeantwortet:
      break;
  }
  return "nicht-beantwortet";
}

// Fehlerbilder is built once from the solution. The loop must run in question order, because each
// FrageBewerten reads the verdicts of earlier questions.
TBewertung Bewerten(const TUebungsAufgabe& Aufgabe, const std::vector<std::string>& Antworten) {
  TBogen Bogen(Aufgabe, Antworten);
  const TFehlerbilder Fehlerbilder(Aufgabe.Loesung);
  TBewertung Bewertung;
  for (std::size_t i = 0; i < Aufgabe.Fragen.size(); ++i)
    Bewertung.Fragen.push_back(FrageBewerten(Aufgabe, i, Bogen, Fehlerbilder));
  Bewertung.Zusammenfassung = Zusammenfassung(Aufgabe, Bewertung.Fragen);
  return Bewertung;
}
