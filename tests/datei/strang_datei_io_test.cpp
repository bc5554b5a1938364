// The desktop's line file access: reading refuses what is too large or no
// file, and a write that fails leaves the old file intact.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <csignal>
#include <optional>

#include "ui/files/io/strang_datei_io.h"
#include "tests/datei/beispiel_eingaben.h"

namespace {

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

class StrangDateiIoTest : public QObject {
  Q_OBJECT

 private slots:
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

QTEST_GUILESS_MAIN(StrangDateiIoTest)
#include "strang_datei_io_test.moc"
