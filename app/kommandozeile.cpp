#include "app/kommandozeile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <variant>

#include "strangwerk_version.h"
#include "ui/app_setup.h"
#include "datei/bericht_lauf.h"
#include "ui/datei/strang_datei_io.h"

namespace {

void schreiben(std::FILE* Ziel, const std::string& Utf8) {
  std::fwrite(Utf8.data(), 1, Utf8.size(), Ziel);
  std::fflush(Ziel);
}

void schreiben(std::FILE* Ziel, const QString& Text) { schreiben(Ziel, Text.toStdString()); }

// A bad file prints nothing to standard output; a failed calculation keeps
// what it wrote, as the window does, and adds the error box's text.
int BerichtAusgeben(const QString& Pfad) {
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

}  // namespace

Kommandozeile::Kommandozeile()
    : Bericht(QStringList{QStringLiteral("bericht")},
              QStringLiteral("Berechnet DATEI ohne Fenster und gibt den Bericht und die Ausgabetabelle aus "
                             "(Zellen durch Tabulatoren getrennt)."),
              QStringLiteral("DATEI")) {
  Parser.setApplicationDescription(
      QStringLiteral("Bemisst eine Kupferleitung für ein bis sechs Verbraucher: Querschnitt, Sicherung, "
                     "Spannungsfall und Leistungsverlust."));
  Parser.addHelpOption();
  Parser.addVersionOption();
  Parser.addOption(Bericht);
  Parser.addPositionalArgument(QStringLiteral("DATEI"),
                               QStringLiteral("Eine Strangwerk-Datei (.strang) öffnen."),
                               QStringLiteral("[DATEI]"));
}

bool OhneFenster(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const char* Argument = argv[i];
    if (std::strcmp(Argument, "--") == 0) return false;
    for (const char* Option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
      if (std::strcmp(Argument, Option) == 0) return true;
    if (std::strncmp(Argument, "--bericht", 9) == 0 || std::strncmp(Argument, "-bericht", 8) == 0)
      return true;
  }
  return false;
}

int OhneFensterAusfuehren(int argc, char* argv[]) {
  QCoreApplication Anwendung(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("strangwerk"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(StrangwerkVersion));
  installGermanQtTranslations(Anwendung);
  Kommandozeile Zeile;
  // Shows help or version and ends, or ends with a message on a bad option.
  Zeile.Parser.process(Anwendung);
  if (!Zeile.Parser.isSet(Zeile.Bericht)) return 0;
  if (!Zeile.Parser.positionalArguments().isEmpty()) {
    schreiben(stderr,
              QStringLiteral("--bericht nimmt genau eine Datei; weitere Argumente sind nicht erlaubt.\n"));
    return 1;
  }
  return BerichtAusgeben(Zeile.Parser.value(Zeile.Bericht));
}
