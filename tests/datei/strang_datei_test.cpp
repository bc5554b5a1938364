// The line file without a window: the reader's checks and messages, the
// exact simultaneity value, and writing that leaves the old file intact when
// it fails.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <csignal>
#include <limits>

#include "ui/datei/extended_hex.h"
#include "ui/datei/strang_datei.h"
#include "ui/datei/strang_datei_io.h"

namespace {

TStrangEingaben Beispiel() {
  TStrangEingaben e;
  e.Stromart = 1;
  e.Spannung = "400,0";
  e.VerlustNachPv = 1;
  e.Verluste = "3,0";
  e.VerlegungsArt = 1;
  e.Temperatur = 25;
  e.GleichzeitigkeitText = "55,5";
  e.Gleichzeitigkeit = 55.5L;
  e.Anzahl = 3;
  e.Zellen[0] = {"17,0", "30", "0,84"};
  e.Zellen[1] = {"29,4", "40", "0,74"};
  e.Zellen[2] = {"37", "35", "0,8"};
  e.Zellen[4] = {"x", "", "ä ü\t\"\\"};  // hidden and not a number: kept as typed
  return e;
}

QJsonObject BeispielObjekt() { return QJsonDocument::fromJson(StrangDateiText(Beispiel())).object(); }

QString Lesefehler(const QByteArray& bytes) {
  const auto result = StrangDateiLesen(bytes);
  return std::holds_alternative<QString>(result) ? std::get<QString>(result) : QString("(gelesen)");
}

QByteArray Json(const QJsonObject& object) { return QJsonDocument(object).toJson(); }

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(fehlt)");
}

// Lowers the file size limit for as long as it lives; writing beyond it
// fails with EFBIG instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

}  // namespace

class StrangDateiTest : public QObject {
  Q_OBJECT

 private slots:
  void writesAndReadsEveryInput() {
    const auto result = StrangDateiLesen(StrangDateiText(Beispiel()));
    QVERIFY(std::holds_alternative<TStrangEingaben>(result));
    QVERIFY(std::get<TStrangEingaben>(result) == Beispiel());
  }

  void theFileNamesItsFormatAndVersion() {
    const QJsonObject object = BeispielObjekt();
    QCOMPARE(object["format"].toString(), "strangwerk-leitung");
    QCOMPARE(object["version"].toInt(), 1);
    QCOMPARE(object["gleichzeitigkeitswert"].toString(), "4004de00000000000000");  // 55.5
  }

  // Every 80-bit pattern comes back bit for bit, also those a decimal text
  // of 17 digits would not hold.
  void extendedValuesExactly_data() {
    QTest::addColumn<QString>("hex");
    QTest::newRow("100") << "4005c800000000000000";
    QTest::newRow("1") << "3fff8000000000000000";
    QTest::newRow("1 + one ulp") << "3fff8000000000000001";
    QTest::newRow("33,3...") << "4004855555555555554f";
  }
  void extendedValuesExactly() {
    QFETCH(QString, hex);
    const std::optional<Extended> value = ExtendedAusHex(hex);
    QVERIFY(value.has_value());
    QCOMPARE(ExtendedHex(*value), hex);
    TStrangEingaben e = Beispiel();
    e.Gleichzeitigkeit = *value;
    const auto result = StrangDateiLesen(StrangDateiText(e));
    QVERIFY(std::holds_alternative<TStrangEingaben>(result));
    QCOMPARE(ExtendedHex(std::get<TStrangEingaben>(result).Gleichzeitigkeit), hex);
    QCOMPARE(ExtendedHex(100), "4005c800000000000000");
  }

  void unknownFieldsAreIgnored() {
    QJsonObject object = BeispielObjekt();
    object["kommentar"] = "von Hand";
    object["zukunft"] = QJsonObject{{"a", 1}};
    QCOMPARE(Lesefehler(Json(object)), "(gelesen)");
  }

  // Each bad file gives the message that names what is wrong.
  void badFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    auto mit = [](const char* field, const QJsonValue& value) {
      QJsonObject object = BeispielObjekt();
      if (value.isUndefined())
        object.remove(field);
      else
        object[field] = value;
      return Json(object);
    };
    auto zeilen = [](const std::function<void(QJsonArray&)>& change) {
      QJsonObject object = BeispielObjekt();
      QJsonArray rows = object["zeilen"].toArray();
      change(rows);
      object["zeilen"] = rows;
      return Json(object);
    };
    const QByteArray good = StrangDateiText(Beispiel());

    QTest::newRow("empty") << QByteArray() << "Die Datei ist kein gültiges JSON (Fehler bei Byte 0).";
    QTest::newRow("truncated")
        << good.left(good.size() / 2)
        << QString("Die Datei ist kein gültiges JSON (Fehler bei Byte %1).").arg(good.size() / 2);
    QTest::newRow("text") << QByteArray("Ampere;Länge\n4,0;5\n")
                          << "Die Datei ist kein gültiges JSON (Fehler bei Byte 1).";
    QTest::newRow("list") << QByteArray("[1, 2]")
                          << "Die Datei ist keine Strangwerk-Datei: sie enthält kein JSON-Objekt.";
    QTest::newRow("larger than 1 MiB")
        << QByteArray(1024 * 1024 + 1, ' ')
        << "Die Datei ist größer als 1 MiB; eine Strangwerk-Datei ist viel kleiner.";
    QTest::newRow("other format")
        << mit("format", "tabelle")
        << "Die Datei ist keine Strangwerk-Datei: das Feld „format“ lautet „tabelle“ "
           "statt „strangwerk-leitung“.";
    QTest::newRow("no format") << mit("format", QJsonValue::Undefined) << "Das Feld „format“ fehlt.";
    QTest::newRow("newer version") << mit("version", 2)
                                   << "Die Datei hat die Formatversion 2; dieses Programm liest Dateien bis "
                                      "Version 1. Eine neuere Version von Strangwerk kann sie öffnen.";
    QTest::newRow("version 0") << mit("version", 0)
                               << "Das Feld „version“ nennt die unbekannte Formatversion 0.";
    QTest::newRow("version as text") << mit("version", "1")
                                     << "Das Feld „version“ muss eine ganze Zahl sein.";
    QTest::newRow("no voltage") << mit("spannung", QJsonValue::Undefined) << "Das Feld „spannung“ fehlt.";
    QTest::newRow("voltage as number") << mit("spannung", 230) << "Das Feld „spannung“ muss ein Text sein.";
    QTest::newRow("loss as null") << mit("verluste", QJsonValue::Null)
                                  << "Das Feld „verluste“ muss ein Text sein.";
    QTest::newRow("current type 2") << mit("stromart", 2)
                                    << "Das Feld „stromart“ muss zwischen 0 und 1 liegen, nicht 2.";
    QTest::newRow("current type 0.5")
        << mit("stromart", 0.5) << "Das Feld „stromart“ muss eine ganze Zahl sein.";
    QTest::newRow("loss mode -1") << mit("verlustart", -1)
                                  << "Das Feld „verlustart“ muss zwischen 0 und 1 liegen, nicht -1.";
    QTest::newRow("method 6") << mit("verlegungsart", 6)
                              << "Das Feld „verlegungsart“ muss zwischen 0 und 5 liegen, nicht 6.";
    QTest::newRow("method 1e300")
        << mit("verlegungsart", 1e300)
        << "Das Feld „verlegungsart“ muss zwischen 0 und 5 liegen, nicht 1.0000000000000001e+300.";
    QTest::newRow("temperature 65") << mit("temperatur", 65)
                                    << "Das Feld „temperatur“ muss zwischen 10 und 60 liegen, nicht 65.";
    QTest::newRow("temperature 27")
        << mit("temperatur", 27) << "Das Feld „temperatur“ muss 10 bis 60 in Schritten von 5 sein, nicht 27.";
    QTest::newRow("lines 0") << mit("leitungen", 0)
                             << "Das Feld „leitungen“ muss zwischen 1 und 6 liegen, nicht 0.";
    QTest::newRow("lines 7") << mit("leitungen", 7)
                             << "Das Feld „leitungen“ muss zwischen 1 und 6 liegen, nicht 7.";
    QTest::newRow("simultaneity text missing")
        << mit("gleichzeitigkeit", QJsonValue::Undefined) << "Das Feld „gleichzeitigkeit“ fehlt.";
    QTest::newRow("simultaneity value as number")
        << mit("gleichzeitigkeitswert", 100) << "Das Feld „gleichzeitigkeitswert“ muss ein Text sein.";
    QTest::newRow("simultaneity value short")
        << mit("gleichzeitigkeitswert", "4005c8")
        << "Das Feld „gleichzeitigkeitswert“ muss 20 Hexadezimalziffern enthalten.";
    QTest::newRow("simultaneity value not hex")
        << mit("gleichzeitigkeitswert", "4005c80000000000000g")
        << "Das Feld „gleichzeitigkeitswert“ muss 20 Hexadezimalziffern enthalten.";
    QTest::newRow("simultaneity value signed")
        << mit("gleichzeitigkeitswert", "+4005c8000000000000")
        << "Das Feld „gleichzeitigkeitswert“ muss 20 Hexadezimalziffern enthalten.";
    for (const auto& [name, hex] : std::initializer_list<std::pair<const char*, const char*>>{
             {"simultaneity 0", "00000000000000000000"},
             {"simultaneity 0.5", "3ffe8000000000000000"},
             {"simultaneity 101", "4005ca00000000000000"},
             {"simultaneity NaN", "7fffc000000000000000"},
             {"simultaneity unnormal 100", "40054800000000000000"},
         })
      QTest::newRow(name) << mit("gleichzeitigkeitswert", hex)
                          << "Das Feld „gleichzeitigkeitswert“ muss einen Wert von 1 bis 100 enthalten.";
    QTest::newRow("rows missing") << mit("zeilen", QJsonValue::Undefined) << "Das Feld „zeilen“ fehlt.";
    QTest::newRow("five rows") << zeilen([](QJsonArray& rows) { rows.removeLast(); })
                               << "Das Feld „zeilen“ muss eine Liste von 6 Zeilen sein.";
    QTest::newRow("rows as object") << mit("zeilen", QJsonObject{})
                                    << "Das Feld „zeilen“ muss eine Liste von 6 Zeilen sein.";
    QTest::newRow("row of two cells") << zeilen([](QJsonArray& rows) {
      rows[2] = QJsonArray{"1", "2"};
    }) << "Das Feld „zeilen“, Zeile 3, muss eine Liste von 3 Texten sein.";
    QTest::newRow("row as text") << zeilen([](QJsonArray& rows) { rows[5] = "1;2;3"; })
                                 << "Das Feld „zeilen“, Zeile 6, muss eine Liste von 3 Texten sein.";
    QTest::newRow("cell as number") << zeilen([](QJsonArray& rows) {
      rows[1] = QJsonArray{"1", 2, "3"};
    }) << "Das Feld „zeilen“, Zeile 2, Spalte 2, muss ein Text sein.";
  }

  void badFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(Lesefehler(bytes), message);
  }

  void loadingRefusesLargeFilesAndFolders() {
    QTemporaryDir directory;
    const QString large = directory.filePath("gross.strang");
    QFile file(large);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(64 * 1024 * 1024));  // sparse: read only up to the limit
    file.close();
    const auto result = StrangDateiLaden(large);
    QVERIFY(std::holds_alternative<QString>(result));
    QVERIFY(std::get<QString>(result).endsWith(
        "Die Datei ist größer als 1 MiB; eine Strangwerk-Datei ist viel kleiner."));
    QVERIFY(std::holds_alternative<QString>(StrangDateiLaden(directory.path())));
    QVERIFY(std::holds_alternative<QString>(StrangDateiLaden(directory.filePath("fehlt.strang"))));
  }

  // A failed write leaves the old file as it was and no temporary file.
  void failedWriteKeepsTheOldFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("what");
    QTest::newRow("disk full") << "alt.strang" << true << "das Schreiben brach ab, ist der Datenträger voll?";
    QTest::newRow("folder as name") << "ordner" << false << "sie lässt sich dort nicht anlegen";
    QTest::newRow("missing folder") << "fehlt/alt.strang" << false << "sie lässt sich dort nicht anlegen";
  }

  void failedWriteKeepsTheOldFile() {
    QFETCH(QString, name);
    QFETCH(bool, diskFull);
    QFETCH(QString, what);
    QTemporaryDir directory;
    QVERIFY(QDir(directory.path()).mkdir("ordner"));
    const QString path = directory.filePath(name);
    TStrangEingaben old = Beispiel();
    old.Spannung = "230";
    if (diskFull) QCOMPARE(StrangDateiSpeichern(path, old), QString());
    const QByteArray before = readAll(path);

    QString message;
    {
      // Far smaller than the new file; the old one is already there.
      std::optional<FileSizeLimit> limit;
      if (diskFull) limit.emplace(64);
      message = StrangDateiSpeichern(path, Beispiel());
    }
    QVERIFY2(message.startsWith("Die Datei „" + QDir::toNativeSeparators(path) +
                                "“ wurde nicht gespeichert: " + what),
             qPrintable(message));
    QVERIFY(message.endsWith("Die bisherige Datei ist unverändert."));
    QCOMPARE(readAll(path), before);
    QStringList left = QDir(directory.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, diskFull ? QStringList{"alt.strang"} : QStringList{});
    // Without the limit the same write goes through.
    if (diskFull) {
      QCOMPARE(StrangDateiSpeichern(path, Beispiel()), QString());
      QVERIFY(std::get<TStrangEingaben>(StrangDateiLaden(path)) == Beispiel());
    }
  }
};

QTEST_GUILESS_MAIN(StrangDateiTest)
#include "strang_datei_test.moc"
