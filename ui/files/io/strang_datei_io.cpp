#include "ui/files/io/strang_datei_io.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <utility>

#include "formular/datei_texte.h"

namespace {

QString Ort(const QString& Pfad) { return QDir::toNativeSeparators(Pfad); }

QString Speicherfehler(const QString& Pfad, const QString& Was, const QFileDevice& Datei) {
  return QStringLiteral(
             "Die Datei „%1“ wurde nicht gespeichert: %2 (%3). Die bisherige Datei ist "
             "unverändert.")
      .arg(Ort(Pfad), Was, Datei.errorString());
}

}  // namespace

QString StrangDateiSpeichern(const QString& Pfad, const TStrangEingaben& Eingaben) {
  return StrangDateiSpeichern(Pfad, TStrangDatei{Eingaben, {}});
}

QString StrangDateiSpeichern(const QString& Pfad, const TStrangDatei& Inhalt) {
  const QByteArray Text = QByteArray::fromStdString(StrangDateiText(Inhalt));
  QSaveFile Datei(Pfad);
  if (!Datei.open(QIODevice::WriteOnly))
    return Speicherfehler(Pfad, QStringLiteral("sie lässt sich dort nicht anlegen"), Datei);
  // QSaveFile buffers: a full disk shows at the write or only at the flush,
  // and commit() alone would not always notice a short write. Any failure
  // cancels, so commit() leaves the old file in place.
  QString Fehler;
  if (Datei.write(Text) != Text.size())
    Fehler = Speicherfehler(Pfad, QStringLiteral("das Schreiben brach ab, ist der Datenträger voll?"), Datei);
  else if (!Datei.flush())
    Fehler = Speicherfehler(Pfad, QStringLiteral("das Schreiben brach ab, ist der Datenträger voll?"), Datei);
  if (!Fehler.isEmpty()) {
    Datei.cancelWriting();
    Datei.commit();
    return Fehler;
  }
  if (!Datei.commit())
    return Speicherfehler(Pfad, QStringLiteral("die neue Datei ließ sich nicht an ihren Platz bringen"),
                          Datei);
  return {};
}

std::variant<TStrangEingaben, QString> StrangDateiLaden(const QString& Pfad) {
  std::variant<TStrangDatei, QString> Gelesen = StrangDateiInhaltLaden(Pfad);
  if (auto* Meldung = std::get_if<QString>(&Gelesen)) return std::move(*Meldung);
  return std::get<TStrangDatei>(Gelesen).Eingaben;
}

std::variant<TStrangDatei, QString> StrangDateiInhaltLaden(const QString& Pfad) {
  QFile Datei(Pfad);
  if (!Datei.open(QIODevice::ReadOnly))
    return QStringLiteral("Die Datei „%1“ lässt sich nicht öffnen (%2).").arg(Ort(Pfad), Datei.errorString());
  // One byte more than allowed tells a file that is too large, also where
  // the size is not known beforehand.
  const QByteArray Bytes = Datei.read(static_cast<qint64>(StrangDateiHoechstgroesse) + 1);
  if (Datei.error() != QFileDevice::NoError)
    return QString::fromStdString(
        DateiNichtZuLesen(Ort(Pfad).toStdString(), Datei.errorString().toStdString()));
  std::variant<TStrangDatei, std::string> Ergebnis =
      StrangDateiInhaltLesen(std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size())));
  if (const auto* Meldung = std::get_if<std::string>(&Ergebnis))
    return QString::fromStdString(DateiNichtZuOeffnen(Ort(Pfad).toStdString(), *Meldung));
  return std::get<TStrangDatei>(Ergebnis);
}
