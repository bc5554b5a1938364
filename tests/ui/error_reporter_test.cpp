// The error boundary of the handlers: the text of the error box, the box
// itself, and guards that stop an error where its handler ends.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <stdexcept>
#include <string>

#include "recording_reporter.h"
#include "ui/window/app_setup.h"
#include "ui/toolkit/error_reporter.h"

class ErrorReporterTest : public QObject {
  Q_OBJECT

 private slots:
  void boxTextEndsWithFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("conversion") << "'' ist kein gültiger Fließkommawert"
                                << "'' ist kein gültiger Fließkommawert.";
    QTest::newRow("digit") << "Wert 5"
                           << "Wert 5.";
    QTest::newRow("umlaut") << "Überlauf bei Fließkommaoperation"
                            << "Überlauf bei Fließkommaoperation.";
    QTest::newRow("slash, just above '.'") << "a/"
                                           << "a/.";
    QTest::newRow("full stop") << "Ende."
                               << "Ende.";
    QTest::newRow("just below '.'") << "Ende-"
                                    << "Ende-";
    QTest::newRow("exclamation") << "Halt!"
                                 << "Halt!";
    QTest::newRow("quote") << "'x'"
                           << "'x'";
    // An empty message stays empty, with no lone full stop.
    QTest::newRow("empty") << ""
                           << "";
  }

  void boxTextEndsWithFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(errorBoxText(message), shown);
  }

  void guardStopsTheErrorAtTheHandler() {
    RecordingReporter errors;
    guarded([] { throw std::runtime_error("Fließkommadivision durch Null"); });
    // The guard catches the exception and reports its message instead of letting it leave the
    // handler.
    QCOMPARE(errors.take(), QStringList{"Fließkommadivision durch Null"});
  }

  void guardReportsTheWholeMessageOfATextWithNul() {
    RecordingReporter errors;
    // The literal is split so that "\0" is not read together with the 5 as a longer octal escape,
    // and the length 3 keeps the embedded NUL in the string.
    const std::string text(
        "3\0"
        "5",
        3);
    guarded([&] { throw TRechenFehler(MeldungKeinFliesskommawert(text)); });
    QCOMPARE(errors.take(),
             QStringList{QString::fromStdString("'" + text + "' ist kein gültiger Fließkommawert")});
  }

  void nestedGuardLetsTheOuterHandlerGoOn() {
    RecordingReporter errors;
    QStringList steps;
    guarded([&] {
      steps << "outer begins";
      // The inner guard reports its error and returns, so the outer handler goes on to its own
      // throw.
      guarded([&] {
        steps << "inner";
        throw std::runtime_error("'x' ist kein gültiger Fließkommawert");
      });
      steps << "outer goes on";
      throw std::runtime_error("Fehler bei Fließkommaoperation");
    });
    QCOMPARE(steps, (QStringList{"outer begins", "inner", "outer goes on"}));
    QCOMPARE(errors.take(),
             (QStringList{"'x' ist kein gültiger Fließkommawert", "Fehler bei Fließkommaoperation"}));
  }

  void recordingReporterRestoresTheBox() {
    ErrorReporter* box = &ErrorReporter::current();
    // Outside a RecordingReporter, the current reporter is the box reporter.
    QVERIFY(dynamic_cast<MessageBoxReporter*>(box) != nullptr);
    {
      RecordingReporter errors;
      QCOMPARE(&ErrorReporter::current(), &errors);
    }
    // Destroying the RecordingReporter puts the earlier reporter back.
    QCOMPARE(&ErrorReporter::current(), box);
  }

  // The program's own reporter opens a modal box; a timer inspects and
  // closes it from inside the box's event loop.
  void messageBoxShowsTheError() {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
    bool modal = false;
    // guarded blocks while the modal box runs its own event loop, so this zero-delay timer fires
    // inside that loop; clicking Ok ends it and lets guarded return.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = box->buttons();
      modal = box->isModal();
      box->button(QMessageBox::Ok)->click();
    });
    guarded([] { throw std::runtime_error("'' ist kein gültiger Fließkommawert"); });

    QCOMPARE(title, QString(ApplicationName));
    QCOMPARE(text, "'' ist kein gültiger Fließkommawert.");
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons.size(), 1);
    QVERIFY(modal);
  }

  void applicationSetup() {
    // The application name is checked, and so are Qt's loaded German translations.
    setupApplication(*qApp);
    QCOMPARE(QApplication::applicationName(), "Strangwerk");
    // Qt's own texts read German once its translations are loaded.
    QCOMPARE(QApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
  }
};

QTEST_MAIN(ErrorReporterTest)
#include "error_reporter_test.moc"
