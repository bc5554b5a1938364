/*
 * Runs the program's modes that need no window: a file's report, its Nachweis, or an exercise,
 * each chosen from options that Kommandozeile registers on a QCommandLineParser. OhneFenster scans
 * the raw argv before any application object exists. OhneFensterAusfuehren then builds a
 * QCoreApplication, lets the parser handle help, version and unknown options, and dispatches to
 * exactly one mode. Each mode rejects clashing options first, then writes results to standard
 * output and messages to standard error, returning exit status 0 or 1.
 */
#include "app/kommandozeile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <variant>

#include "app/uebung_datei.h"
#include "strangwerk_version.h"
#include "ui/window/app_setup.h"
#include "formular/bericht_lauf.h"
#include "formular/formular.h"
#include "formular/meldungen.h"
#include "nachweis/zeilen.h"
#include "ui/files/io/strang_datei_io.h"
#include "uebung/generator.h"
#include "uebung/wahl.h"

namespace {

// Flushes after every write so that, when standard output is buffered (for example when piped),
// text already printed comes out before a later error on standard error.
void schreiben(std::FILE* Ziel, const std::string& Utf8) {
  std::fwrite(Utf8.data(), 1, Utf8.size(), Ziel);
  std::fflush(Ziel);
}

// QString::toStdString yields UTF-8, so umlauts in messages reach the terminal as UTF-8 bytes.
void schreiben(std::FILE* Ziel, const QString& Text) { schreiben(Ziel, Text.toStdString()); }

// A bad file prints nothing to standard output; a failed calculation keeps
// what it wrote, as the window does, and adds the error box's text.
int BerichtAusgeben(const QString& Pfad) {
  // The variant holds either the loaded inputs or the load's message; the message case is handled
  // first, so the std::get below cannot throw.
  const std::variant<TStrangEingaben, QString> Datei = StrangDateiLaden(Pfad);
  if (const auto* Meldung = std::get_if<QString>(&Datei)) {
    schreiben(stderr, *Meldung + QLatin1Char('\n'));
    return 1;
  }
  const TBerichtLauf Lauf = BerichtBerechnen(std::get<TStrangEingaben>(Datei));
  schreiben(stdout, BerichtAlsText(Lauf));
  if (!Lauf.Fehler.empty()) {
    schreiben(stderr, Lauf.Fehler + '\n');
    return 1;
  }
  return 0;
}

// Returns 1 so that callers can end with return Fehler(...) in a single step.
int Fehler(const QString& Meldung) {
  schreiben(stderr, Meldung + QLatin1Char('\n'));
  return 1;
}

// Opens the file as "Öffnen…" does, in a form of its own, and prints the 24
// values only when all went well: a failed calculation gives the error box's
// text, a bad Nachweis input or an arithmetic error the Nachweis's message.
int NachweisAusgeben(const QString& Pfad) {
  const std::variant<TStrangDatei, QString> Datei = StrangDateiInhaltLaden(Pfad);
  if (const auto* Meldung = std::get_if<QString>(&Datei)) return Fehler(*Meldung);
  const TStrangDatei& Inhalt = std::get<TStrangDatei>(Datei);
  TMeldungsSammler Meldungen;
  TFormular Formular(Meldungen);
  Formular.EingabenOeffnen(Inhalt.Eingaben, Inhalt.Nachweis);
  // Opening the inputs collects any error boxes in Meldungen instead of showing them; only the
  // first box's text is printed.
  const std::vector<TMeldung> Boxen = Meldungen.Abholen();
  if (!Boxen.empty()) return Fehler(QString::fromStdString(Boxen.front().Text));
  const std::optional<TNachweisErgebnis>& Ergebnis = Formular.Nachweis();
  // With no result, the form's last error is printed; a result that carries a non-empty Meldung
  // also counts as a failure.
  if (!Ergebnis) return Fehler(QString::fromStdString(Formular.LetzterFehler()));
  if (!Ergebnis->Meldung.empty()) return Fehler(QString::fromStdString(Ergebnis->Meldung));
  std::string Text;
  // Every value's line ends in a newline, the last included, and all of them are written in one
  // call.
  for (const TNachweisZeile& Zeile : NachweisZeilen(*Ergebnis)) Text += NachweisZeileText(Zeile) + '\n';
  schreiben(stdout, Text);
  return 0;
}

// Every combination is checked before anything is printed or written.
int UebungAusfuehren(const Kommandozeile& Zeile) {
  const QCommandLineParser& P = Zeile.Parser;
  // The option is known to be set here, so a count other than one means repetition, e.g. --uebung
  // einstieg:1 --uebung einstieg:2.
  if (P.values(Zeile.Uebung).size() != 1)
    return Fehler(QStringLiteral("--uebung darf nur einmal angegeben werden."));
  if (P.isSet(Zeile.Bericht))
    return Fehler(QStringLiteral("--uebung und --bericht lassen sich nicht zusammen angeben."));
  if (P.isSet(Zeile.NachweisOption))
    return Fehler(QStringLiteral("--uebung und --nachweis lassen sich nicht zusammen angeben."));
  // --als-datei writes a file instead of printing, so asking for printed solutions with it is
  // refused.
  if (P.isSet(Zeile.Loesung) && P.isSet(Zeile.AlsDatei))
    return Fehler(QStringLiteral("--loesung und --als-datei lassen sich nicht zusammen angeben."));
  if (P.values(Zeile.AlsDatei).size() > 1)
    return Fehler(QStringLiteral("--als-datei darf nur einmal angegeben werden."));
  if (!P.positionalArguments().isEmpty())
    return Fehler(QStringLiteral("--uebung nimmt keine weiteren Argumente."));
  // Parses STUFE:NUMMER into either the choice or a German message, which becomes the error text.
  const auto Wahl = UebungsWahlLesen(P.value(Zeile.Uebung).toStdString());
  if (const auto* Meldung = std::get_if<std::string>(&Wahl)) return Fehler(QString::fromStdString(*Meldung));
  const TUebungsWahl& Aufgabe = std::get<TUebungsWahl>(Wahl);
  if (P.isSet(Zeile.AlsDatei)) {
    const QString Meldung =
        UebungAlsDateiSpeichern(P.value(Zeile.AlsDatei), AufgabenEingaben(Aufgabe.Stufe, Aufgabe.Nummer));
    // An empty message means the file was saved; the exercise text is then not printed.
    return Meldung.isEmpty() ? 0 : Fehler(Meldung);
  }
  // The solutions follow the questions only when --loesung is set.
  schreiben(stdout, QString::fromStdString(UebungsText(Aufgabe, P.isSet(Zeile.Loesung))));
  return 0;
}

int NachweisAusfuehren(const Kommandozeile& Zeile) {
  const QCommandLineParser& P = Zeile.Parser;
  // Same count check as for --uebung: this is only reached when --nachweis is set, so a count
  // other than one means it was repeated.
  if (P.values(Zeile.NachweisOption).size() != 1)
    return Fehler(QStringLiteral("--nachweis darf nur einmal angegeben werden."));
  if (P.isSet(Zeile.Bericht))
    return Fehler(QStringLiteral("--nachweis und --bericht lassen sich nicht zusammen angeben."));
  // The file comes as the option's value, so any positional argument is surplus.
  if (!P.positionalArguments().isEmpty())
    return Fehler(QStringLiteral("--nachweis nimmt genau eine Datei; weitere Argumente sind nicht erlaubt."));
  return NachweisAusgeben(P.value(Zeile.NachweisOption));
}

}  // namespace

// Options given a value name (DATEI, STUFE:NUMMER) take a value; Loesung has none and is a plain
// flag.
Kommandozeile::Kommandozeile()
    : Bericht(QStringList{QStringLiteral("bericht")},
              QStringLiteral("Berechnet DATEI ohne Fenster und gibt den Bericht und die Ausgabetabelle aus "
                             "(Zellen durch Tabulatoren getrennt)."),
              QStringLiteral("DATEI")),
      NachweisOption(
          QStringList{QStringLiteral("nachweis")},
          QStringLiteral("Berechnet DATEI ohne Fenster und gibt ihren Nachweis (Häufung, "
                         "Überlastschutz, Verlust, Abschaltbedingung, Empfehlung) aus: je Wert eine "
                         "Zeile mit Schlüssel, Wert und Einheit, durch Tabulatoren getrennt."),
          QStringLiteral("DATEI")),
      Uebung(QStringList{QStringLiteral("uebung")},
             QStringLiteral("Gibt Übungsaufgabe NUMMER (1 bis 999999) der STUFE (einstieg, uebung, "
                            "pruefung oder nachweis) mit ihren Fragen aus, ohne Fenster."),
             QStringLiteral("STUFE:NUMMER")),
      Loesung(QStringList{QStringLiteral("loesung")},
              QStringLiteral("Mit --uebung: gibt nach den Fragen die genauen Lösungen aus (Schlüssel, Wert, "
                             "Einheit, durch Tabulatoren getrennt).")),
      AlsDatei(QStringList{QStringLiteral("als-datei")},
               QStringLiteral("Mit --uebung: speichert die Eingaben der Aufgabe (bei nachweis mit denen des "
                              "Nachweises) als Strangwerk-Datei, statt sie auszugeben."),
               QStringLiteral("DATEI")) {
  Parser.setApplicationDescription(
      QStringLiteral("Bemisst eine Kupferleitung für ein bis sechs Verbraucher: Querschnitt, Sicherung, "
                     "Spannungsfall und Leistungsverlust."));
  Parser.addHelpOption();
  Parser.addVersionOption();
  Parser.addOption(Bericht);
  Parser.addOption(NachweisOption);
  Parser.addOption(Uebung);
  Parser.addOption(Loesung);
  Parser.addOption(AlsDatei);
  // The positional DATEI serves the windowed start; the headless modes refuse it.
  Parser.addPositionalArgument(QStringLiteral("DATEI"),
                               QStringLiteral("Eine Strangwerk-Datei (.strang) öffnen."),
                               QStringLiteral("[DATEI]"));
}

// Help and version flags must match exactly. Mode options only need to begin with their name after
// one or two dashes, so --bericht=a.strang and -uebung both count. The scan stops at --, since
// everything after it is a file name.
bool OhneFenster(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const char* Argument = argv[i];
    if (std::strcmp(Argument, "--") == 0) return false;
    for (const char* Option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
      if (std::strcmp(Argument, Option) == 0) return true;
    for (const char* Option : {"bericht", "nachweis", "uebung", "loesung", "als-datei"}) {
      const std::size_t Laenge = std::strlen(Option);
      if ((std::strncmp(Argument, "--", 2) == 0 && std::strncmp(Argument + 2, Option, Laenge) == 0) ||
          (Argument[0] == '-' && std::strncmp(Argument + 1, Option, Laenge) == 0))
        return true;
    }
  }
  return false;
}

int OhneFensterAusfuehren(int argc, char* argv[]) {
  // A QCoreApplication needs no display, unlike the QApplication that main builds.
  QCoreApplication Anwendung(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("strangwerk"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(StrangwerkVersion));
  installGermanQtTranslations(Anwendung);
  Kommandozeile Zeile;
  // Shows help or version and ends, or ends with a message on a bad option.
  Zeile.Parser.process(Anwendung);
  // --uebung is checked first, so its clashes with --bericht or --nachweis get its own messages;
  // --loesung and --als-datei are accepted only with it.
  if (Zeile.Parser.isSet(Zeile.Uebung)) return UebungAusfuehren(Zeile);
  if (Zeile.Parser.isSet(Zeile.Loesung) || Zeile.Parser.isSet(Zeile.AlsDatei))
    return Fehler(QStringLiteral("--loesung und --als-datei gelten nur zusammen mit --uebung."));
  if (Zeile.Parser.isSet(Zeile.NachweisOption)) return NachweisAusfuehren(Zeile);
  // No mode option is left, so there is nothing to do and the status is 0.
  if (!Zeile.Parser.isSet(Zeile.Bericht)) return 0;
  // --bericht takes its file as the option value, so any further positional argument is refused.
  if (!Zeile.Parser.positionalArguments().isEmpty()) {
    schreiben(stderr,
              QStringLiteral("--bericht nimmt genau eine Datei; weitere Argumente sind nicht erlaubt.\n"));
    return 1;
  }
  return BerichtAusgeben(Zeile.Parser.value(Zeile.Bericht));
}
