/*
 * Shows the "Über Strangwerk" box with the program version, licence and two Qt versions.
 */
#include "ui/window/ueber_dialog.h"

#include <QMessageBox>
#include <QString>
#include <QtGlobal>

#include "strangwerk_version.h"

void UeberStrangwerkZeigen(QWidget* Eltern) {
  // %2 is the Qt version the program was built with and %3 the one loaded at run time; the two can
  // differ.
  const QString text = QStringLiteral(
                           "<h3>Strangwerk %1</h3>"
                           "<p>Bemessung einer Kupferleitung für ein bis sechs Verbraucher: "
                           "Querschnitt, Sicherung, Spannungsfall und Leistungsverlust.</p>"
                           "<p>Lizenz: MIT<br>© 2026 The Strangwerk authors</p>"
                           "<p>Erstellt mit Qt %2, läuft mit Qt %3.</p>")
                           .arg(QString::fromLatin1(StrangwerkVersion), QString::fromLatin1(QT_VERSION_STR),
                                QString::fromLatin1(qVersion()));
  QMessageBox::about(Eltern, QStringLiteral("Über Strangwerk"), text);
}
