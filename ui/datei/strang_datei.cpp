/*
 * Writes a set of line inputs as an indented JSON object, and reads such a file back with a check
 * on every field. Reading first rejects input that is oversized, unparsable, or not a JSON object.
 * It then reads the fields through Felder in a fixed order. The first failing check throws a
 * Fehler, which StrangDateiLesen catches and returns as its message, so the caller gets either
 * complete inputs or one message. The simultaneity value is stored as the hex pattern of its
 * 80-bit value, so it is written without rounding.
 */
#include "ui/datei/strang_datei.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <optional>

#include "ui/datei/extended_hex.h"

namespace {

// The field names in the file.
constexpr char FeldFormat[] = "format";
constexpr char FeldVersion[] = "version";
constexpr char FeldStromart[] = "stromart";
constexpr char FeldSpannung[] = "spannung";
constexpr char FeldVerlustart[] = "verlustart";
constexpr char FeldVerluste[] = "verluste";
constexpr char FeldVerlegungsart[] = "verlegungsart";
constexpr char FeldTemperatur[] = "temperatur";
constexpr char FeldGleichzeitigkeit[] = "gleichzeitigkeit";
constexpr char FeldGleichzeitigkeitswert[] = "gleichzeitigkeitswert";
constexpr char FeldLeitungen[] = "leitungen";
constexpr char FeldZeilen[] = "zeilen";

// Wraps a field name in German quotation marks for messages: feld("temperatur") gives
// „temperatur“.
QString feld(const char* Name) { return QStringLiteral("„%1“").arg(QLatin1String(Name)); }

// A failed check: the message for the user.
struct Fehler {
  // The only payload of a Fehler: it is thrown by the checks and caught only in StrangDateiLesen.
  QString Meldung;
};

// Reads the fields of one JSON object, each checked; the first fault throws
// a Fehler that names the field. Used only inside StrangDateiLesen.
class Felder {
 public:
  explicit Felder(const QJsonObject& Objekt) : Objekt_(Objekt) {}

  // A missing field throws here. A field that is present but null passes this check and then fails
  // in the typed checks.
  QJsonValue wert(const char* Name) const {
    const QJsonValue Wert = Objekt_.value(QLatin1String(Name));
    if (Wert.isUndefined()) throw Fehler{QStringLiteral("Das Feld %1 fehlt.").arg(feld(Name))};
    return Wert;
  }

  QString text(const char* Name) const {
    const QJsonValue Wert = wert(Name);
    if (!Wert.isString()) throw Fehler{QStringLiteral("Das Feld %1 muss ein Text sein.").arg(feld(Name))};
    return Wert.toString();
  }

  // Accepts only JSON numbers that are finite and whole: 3 and 3.0 pass, while 2.5 and the string
  // "3" throw. It returns a double so callers can compare values beyond int range before
  // converting.
  double ganzzahl(const char* Name) const {
    const QJsonValue Wert = wert(Name);
    const double Zahl = Wert.toDouble();
    if (!Wert.isDouble() || !std::isfinite(Zahl) || Zahl != std::trunc(Zahl))
      throw Fehler{QStringLiteral("Das Feld %1 muss eine ganze Zahl sein.").arg(feld(Name))};
    return Zahl;
  }

  // The range is inclusive. The value is cast to int only after the range check, so a number such
  // as 1e20 is reported with up to 17 significant digits rather than reaching the cast.
  int ganzzahl(const char* Name, int Von, int Bis) const {
    const double Zahl = ganzzahl(Name);
    if (Zahl < Von || Zahl > Bis)
      throw Fehler{QStringLiteral("Das Feld %1 muss zwischen %2 und %3 liegen, nicht %4.")
                       .arg(feld(Name))
                       .arg(Von)
                       .arg(Bis)
                       .arg(QString::number(Zahl, 'g', 17))};
    return static_cast<int>(Zahl);
  }

 private:
  // This is a reference, so the object passed in must outlive the reader; StrangDateiLesen keeps
  // Objekt in scope for as long as Datei exists.
  const QJsonObject& Objekt_;
};

void FormatPruefen(const Felder& Datei) {
  // The format name is checked before the version, so a foreign JSON file gets the "keine
  // Strangwerk-Datei" message rather than a version message. A wrong name is quoted only up to 80
  // characters.
  const QString Format = Datei.text(FeldFormat);
  if (Format != QLatin1String(StrangFormatName))
    throw Fehler{QStringLiteral("Die Datei ist keine Strangwerk-Datei: das Feld %1 lautet „%2“ statt „%3“.")
                     .arg(feld(FeldFormat), Format.left(80), QLatin1String(StrangFormatName))};
  const double Version = Datei.ganzzahl(FeldVersion);
  // Newer versions are refused with a hint, and versions below 1 are refused as unknown; only
  // versions 1 through StrangFormatVersion pass.
  if (Version > StrangFormatVersion)
    throw Fehler{QStringLiteral("Die Datei hat die Formatversion %1; dieses Programm liest Dateien bis "
                                "Version %2. Eine neuere Version von Strangwerk kann sie öffnen.")
                     .arg(QString::number(Version, 'g', 17))
                     .arg(StrangFormatVersion)};
  if (Version < 1)
    throw Fehler{QStringLiteral("Das Feld %1 nennt die unbekannte Formatversion %2.")
                     .arg(feld(FeldVersion), QString::number(Version, 'g', 17))};
}

int TemperaturLesen(const Felder& Datei) {
  // The range is checked first, then the step: 25 passes, 27 throws the step message, and 65
  // throws the range message.
  const int Temperatur = Datei.ganzzahl(FeldTemperatur, 10, 60);
  if (Temperatur % 5 != 0)
    throw Fehler{QStringLiteral("Das Feld %1 muss 10 bis 60 in Schritten von 5 sein, nicht %2.")
                     .arg(feld(FeldTemperatur))
                     .arg(Temperatur)};
  return Temperatur;
}

// The value the window can hold: 1 to 100 after the field's check, with the
// integer bit set as in every normal 80-bit value.
Extended GleichzeitigkeitswertLesen(const Felder& Datei) {
  const std::optional<Extended> Wert = ExtendedAusHex(Datei.text(FeldGleichzeitigkeitswert));
  if (!Wert)
    throw Fehler{QStringLiteral("Das Feld %1 muss 20 Hexadezimalziffern enthalten.")
                     .arg(feld(FeldGleichzeitigkeitswert))};
  // Hex digit 4 is the top nibble of the significand, and a value of 8 or more means its explicit
  // integer bit is set. In "4005c800000000000000" that digit is c (12), so the bit is set.
  const bool Ganzzahlbit = ExtendedHex(*Wert).mid(4, 1).toUInt(nullptr, 16) >= 8;
  // NaN fails the negated range test, because every comparison with NaN is false, so NaNs are
  // refused along with values outside 1 to 100.
  if (!Ganzzahlbit || !(*Wert >= 1 && *Wert <= 100))
    throw Fehler{QStringLiteral("Das Feld %1 muss einen Wert von 1 bis 100 enthalten.")
                     .arg(feld(FeldGleichzeitigkeitswert))};
  return *Wert;
}

QString Text(const std::string& Utf8) { return QString::fromStdString(Utf8); }

void ZeilenLesen(const Felder& Datei, TStrangEingaben& Eingaben) {
  // toArray gives an empty array for a non-array value, so the type is tested explicitly alongside
  // the size.
  const QJsonValue Wert = Datei.wert(FeldZeilen);
  const QJsonArray Zeilen = Wert.toArray();
  // The array must hold exactly as many rows as Eingaben.Zellen, including rows beyond Anzahl.
  if (!Wert.isArray() || Zeilen.size() != static_cast<qsizetype>(Eingaben.Zellen.size()))
    throw Fehler{QStringLiteral("Das Feld %1 muss eine Liste von 6 Zeilen sein.").arg(feld(FeldZeilen))};
  for (qsizetype Zeile = 0; Zeile < Zeilen.size(); ++Zeile) {
    const QJsonArray Zellen = Zeilen[Zeile].toArray();
    // Row and column numbers in the messages count from 1.
    if (!Zeilen[Zeile].isArray() || Zellen.size() != 3)
      throw Fehler{QStringLiteral("Das Feld %1, Zeile %2, muss eine Liste von 3 Texten sein.")
                       .arg(feld(FeldZeilen))
                       .arg(Zeile + 1)};
    for (qsizetype Spalte = 0; Spalte < 3; ++Spalte) {
      if (!Zellen[Spalte].isString())
        throw Fehler{QStringLiteral("Das Feld %1, Zeile %2, Spalte %3, muss ein Text sein.")
                         .arg(feld(FeldZeilen))
                         .arg(Zeile + 1)
                         .arg(Spalte + 1)};
      // Cells are written into Eingaben as they pass. After a later fault, the catch in
      // StrangDateiLesen returns only the message, and the partly filled struct goes nowhere.
      Eingaben.Zellen[static_cast<std::size_t>(Zeile)][static_cast<std::size_t>(Spalte)] =
          Zellen[Spalte].toString().toStdString();
    }
  }
}

}  // namespace

// Writes every row of Zellen, not only the first Anzahl, so the remaining rows survive a save and
// a later load.
QByteArray StrangDateiText(const TStrangEingaben& Eingaben) {
  QJsonArray Zeilen;
  for (const auto& Zeile : Eingaben.Zellen)
    Zeilen.append(QJsonArray{Text(Zeile[0]), Text(Zeile[1]), Text(Zeile[2])});
  // Both the simultaneity text and its value are stored. The value is kept as hex so that its
  // exact 80-bit pattern survives, which a JSON number (a double) could not hold.
  const QJsonObject Datei{
      {FeldFormat, QLatin1String(StrangFormatName)},
      {FeldVersion, StrangFormatVersion},
      {FeldStromart, Eingaben.Stromart},
      {FeldSpannung, Text(Eingaben.Spannung)},
      {FeldVerlustart, Eingaben.VerlustNachPv},
      {FeldVerluste, Text(Eingaben.Verluste)},
      {FeldVerlegungsart, Eingaben.VerlegungsArt},
      {FeldTemperatur, Eingaben.Temperatur},
      {FeldGleichzeitigkeit, Text(Eingaben.GleichzeitigkeitText)},
      {FeldGleichzeitigkeitswert, ExtendedHex(Eingaben.Gleichzeitigkeit)},
      {FeldLeitungen, Eingaben.Anzahl},
      {FeldZeilen, Zeilen},
  };
  // toJson yields UTF-8 bytes.
  return QJsonDocument(Datei).toJson(QJsonDocument::Indented);
}

std::variant<TStrangEingaben, QString> StrangDateiLesen(const QByteArray& Bytes) {
  // The size check comes before parsing, so an oversized file is never handed to the parser.
  if (Bytes.size() > StrangDateiHoechstgroesse)
    return QStringLiteral("Die Datei ist größer als 1 MiB; eine Strangwerk-Datei ist viel kleiner.");
  QJsonParseError Lesefehler;
  const QJsonDocument Dokument = QJsonDocument::fromJson(Bytes, &Lesefehler);
  // offset is the byte position where the parser stopped.
  if (Lesefehler.error != QJsonParseError::NoError)
    return QStringLiteral("Die Datei ist kein gültiges JSON (Fehler bei Byte %1).").arg(Lesefehler.offset);
  if (!Dokument.isObject())
    return QStringLiteral("Die Datei ist keine Strangwerk-Datei: sie enthält kein JSON-Objekt.");

  const QJsonObject Objekt = Dokument.object();
  const Felder Datei(Objekt);
  // The field order decides which fault is reported when several are present: format and version
  // first, then the fields as listed, and the rows last.
  try {
    FormatPruefen(Datei);
    TStrangEingaben Eingaben;
    Eingaben.Stromart = Datei.ganzzahl(FeldStromart, 0, 1);
    Eingaben.Spannung = Datei.text(FeldSpannung).toStdString();
    Eingaben.VerlustNachPv = Datei.ganzzahl(FeldVerlustart, 0, 1);
    Eingaben.Verluste = Datei.text(FeldVerluste).toStdString();
    Eingaben.VerlegungsArt = Datei.ganzzahl(FeldVerlegungsart, 0, 5);
    Eingaben.Temperatur = TemperaturLesen(Datei);
    Eingaben.GleichzeitigkeitText = Datei.text(FeldGleichzeitigkeit).toStdString();
    Eingaben.Gleichzeitigkeit = GleichzeitigkeitswertLesen(Datei);
    // The line count must be 1 to 6; the rows array is checked separately against the size of
    // Zellen.
    Eingaben.Anzahl = Datei.ganzzahl(FeldLeitungen, 1, 6);
    ZeilenLesen(Datei, Eingaben);
    return Eingaben;
  } catch (const Fehler& Fund) {
    return Fund.Meldung;
  }
}
