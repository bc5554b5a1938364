// The window's plain summary in the status bar, which keeps its messages
// beside it, and "Datei" → "Titel und Notizen…": the dialog, the file that
// keeps both, the sheet's head and "Alles kopieren".

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "formular/berechnungsblatt.h"
#include "formular/ergebnis_kurz.h"
#include "ui/blatt/berechnungsblatt.h"
#include "ui/files/file_handling.h"
#include "ui/window/menu_bar.h"
#include "ui/window/titel_dialog.h"
#include "window_fixture.h"

namespace {

// Fills the dialog once it is open, then OK, or "Abbrechen" when cancel.
void dialogAusfuellen(const QString& titel, const QString& notizen, bool cancel = false) {
  // The zero-delay timer fires only once the modal dialog's own event loop runs, so this must be
  // called before the action that opens the dialog. A failed QVERIFY here leaves only the lambda.
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<TitelDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    dialog->findChild<QLineEdit*>("Titel")->setText(titel);
    dialog->findChild<QPlainTextEdit*>("Notizen")->setPlainText(notizen);
    auto* knoepfe = dialog->findChild<QDialogButtonBox*>();
    knoepfe->button(cancel ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok)->click();
  });
}

}  // namespace

// fixture.start() and fixture.finish() give each test its own main window.
class TitelStatusTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture.start(); }
  void cleanup() { fixture.finish(); }

  void summaryStaysBesideTheMessages() {
    auto& window = fixture.window();
    // The summary label is found by object name and must be a child of the status bar.
    auto* kurz = fixture.control<QLabel>("ErgebnisKurz");
    QVERIFY(kurz != nullptr);
    QCOMPARE(kurz->parentWidget(), window.statusBar());
    QCOMPARE(kurz->text(), QString());
    const QRect area = window.clientArea()->geometry();

    fixture.clickTask("Aufgabe_1");
    const QString line = QString::fromStdString(ErgebnisKurzText(window.formular()));
    // The label holds the full summary line, cut at the right end to fit the label's maximum
    // width.
    QCOMPARE(kurz->text(), kurz->fontMetrics().elidedText(line, Qt::ElideRight, kurz->maximumWidth()));
    // The figures always fit; only the Nachweis's headline may be cut.
    QVERIFY(
        kurz->text().startsWith("Zu verlegender Querschnitt: 2,5 mm² · Sicherung: 20 A · "
                                "Spannungsfall: 3,27 V (1,42 %)"));
    // The tooltip carries the long form of the summary, which the label's text may not fit.
    QCOMPARE(kurz->toolTip(), QString::fromStdString(ErgebnisKurzLang(window.formular())));
    QVERIFY(
        kurz->toolTip().startsWith("Zu verlegender Querschnitt: 2,5 mm² – Die Belastbarkeit entscheidet"));
    // The summary may take at most three quarters of the status bar.
    QVERIFY(kurz->width() <= window.statusBar()->width() * 3 / 4);
    // A message shows at the left while the summary stays.
    QCOMPARE(window.statusBar()->currentMessage(), QString("Berechnet"));
    QVERIFY(kurz->isVisible());
    // The client area keeps its geometry, so showing the message and the summary does not resize
    // the window's content.
    QCOMPARE(window.clientArea()->geometry(), area);

    // "AllesLoeschen2" clears the calculation, and with it the summary.
    QTest::mouseClick(fixture.control<QPushButton>("AllesLoeschen2"), Qt::LeftButton);
    QCOMPARE(kurz->text(), QString());
  }

  void titleDialogFileSheetAndCopy() {
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    auto& window = fixture.window();
    const QString caption = window.windowTitle();
    fixture.clickTask("Aufgabe_1");
    const QString file = directory.filePath("halle.strang");
    QVERIFY(window.fileHandling().speichernNach(file));
    QVERIFY(!window.isWindowModified());
    // With no title set, saving names the sheet after the file.
    QCOMPARE(window.blattInhalt().Blatt.Titel, std::string("halle.strang"));

    // "Abbrechen" changes nothing.
    dialogAusfuellen("x", "y", true);
    // Triggering the action opens the modal dialog, which the timer queued above fills and
    // cancels.
    window.menus().TitelNotizen->trigger();
    QCOMPARE(window.formular().Titel(), std::string());
    QVERIFY(!window.isWindowModified());

    dialogAusfuellen("Halle 3", "UV 2\nGeprüft");
    window.menus().TitelNotizen->trigger();
    QCOMPARE(window.formular().Titel(), std::string("Halle 3"));
    QCOMPARE(window.formular().Notizen(), std::string("UV 2\nGeprüft"));
    QVERIFY(window.isWindowModified());
    // The caption still begins with the file name; the title does not replace it.
    QVERIFY(window.windowTitle().startsWith("halle.strang"));
    const TBerechnungsblatt blatt = window.blattInhalt().Blatt;
    QCOMPARE(blatt.Titel, std::string("Halle 3"));
    QCOMPARE(blatt.Notizen, std::string("UV 2\nGeprüft"));

    window.menus().AllesKopieren->trigger();
    // The copied text begins with the title followed by ", ", and each line of the notes becomes
    // its own clipboard line.
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n');
    QVERIFY(copied.value(0).startsWith("Halle 3, "));
    QCOMPARE(copied.value(1), QString("UV 2"));
    QCOMPARE(copied.value(2), QString("Geprüft"));

    QVERIFY(window.fileHandling().speichernNach(file));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The file stores both fields as JSON strings, with the newline in the notes written as the
    // escape \n.
    QVERIFY(bytes.contains("\"titel\": \"Halle 3\""));
    QVERIFY(bytes.contains("\"notizen\": \"UV 2\\nGeprüft\""));

    // "Neu" empties both; opening the file brings them back unmodified.
    window.menus().Neu->trigger();
    QCOMPARE(window.formular().Titel(), std::string());
    QVERIFY(window.fileHandling().oeffnenDatei(file));
    QCOMPARE(window.formular().Titel(), std::string("Halle 3"));
    QCOMPARE(window.formular().Notizen(), std::string("UV 2\nGeprüft"));
    // Loading the file leaves the window unmodified even though the title and notes changed.
    QVERIFY(!window.isWindowModified());
    Q_UNUSED(caption);
  }

 private:
  WindowFixture fixture;
};

QTEST_MAIN(TitelStatusTest)
#include "titel_status_test.moc"
