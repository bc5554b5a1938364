/*
 * Reads the --uebung argument into a level and a task number, and writes a chosen task as plain
 * text. UebungsWahlLesen splits at the colon and passes the parts to StufeLesen and NummerLesen.
 * Each of these returns its value or a German message, and the first message is returned with the
 * prefix "--uebung: ".
 */
#include "uebung/wahl.h"

#include "uebung/aufgabe.h"
#include "uebung/ziffern.h"

std::variant<TStufe, std::string> StufeLesen(std::string_view Name) {
  if (const std::optional<TStufe> Stufe = StufeAusName(Name)) return *Stufe;
  return "Die Stufe „" + std::string(Name) +
         "“ gibt es nicht; möglich sind einstieg, uebung, pruefung und nachweis.";
}

std::variant<int, std::string> NummerLesen(std::string_view Ziffern) {
  const std::string Bereich = " Die Nummer besteht nur aus Ziffern, von 1 bis 999999, ohne führende Null.";
  if (Ziffern.empty()) return "Die Nummer fehlt." + Bereich;
  // ZiffernWert rejects an empty text, a leading zero, any non-digit and a value above
  // GroessteNummer.
  const std::optional<int> Nummer = ZiffernWert(Ziffern, GroessteNummer);
  if (!Nummer) return "Die Nummer „" + std::string(Ziffern) + "“ ist ungültig." + Bereich;
  return *Nummer;
}

std::variant<TUebungsWahl, std::string> UebungsWahlLesen(std::string_view Argument) {
  const std::string Form = " Erwartet wird STUFE:NUMMER, etwa „uebung:17“.";
  // The split is at the first colon, so in "uebung:1:2" the number text "1:2" is rejected as not
  // digits.
  const auto Doppelpunkt = Argument.find(':');
  if (Doppelpunkt == std::string_view::npos)
    return "--uebung: „" + std::string(Argument) + "“ hat keinen Doppelpunkt." + Form;
  const std::string_view Name = Argument.substr(0, Doppelpunkt);
  const std::string_view Ziffern = Argument.substr(Doppelpunkt + 1);
  const std::variant<TStufe, std::string> Stufe = StufeLesen(Name);
  // The level is checked before the number, so with both wrong only the level's message appears.
  if (const auto* Meldung = std::get_if<std::string>(&Stufe)) return "--uebung: " + *Meldung;
  const std::variant<int, std::string> Nummer = NummerLesen(Ziffern);
  if (const auto* Meldung = std::get_if<std::string>(&Nummer)) return "--uebung: " + *Meldung;
  return TUebungsWahl{std::get<TStufe>(Stufe), std::get<int>(Nummer)};
}

std::string UebungsText(const TUebungsWahl& Wahl, bool Loesung) {
  const TUebungsAufgabe Aufgabe = UebungsAufgabe(Wahl.Stufe, Wahl.Nummer);
  std::string Text = Aufgabe.Text + "\n\n";
  // Questions are numbered from 1 in their order in the task.
  for (std::size_t i = 0; i < Aufgabe.Fragen.size(); ++i)
    Text += std::to_string(i + 1) + ". " + Aufgabe.Fragen[i].Text + "\n";
  if (!Loesung) return Text;
  Text += "\n";
  // One line per question: key, LoesungsText and unit, separated by tabs.
  for (const TFrage& F : Aufgabe.Fragen)
    Text += F.Schluessel + "\t" + LoesungsText(F) + "\t" + F.Einheit + "\n";
  return Text;
}
