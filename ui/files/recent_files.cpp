#include "ui/files/recent_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

constexpr char Schluessel[] = "zuletztGeoeffnet";

}  // namespace

RecentFiles::RecentFiles(QMenu& Menue, std::function<void(const QString&)> Oeffnen)
    : QObject(&Menue), Menue_(Menue), Oeffnen_(std::move(Oeffnen)) {
  menueFuellen();
}

QStringList RecentFiles::liste() const {
  // The settings file is outside the program's hands: take only texts.
  QStringList Liste = QSettings().value(Schluessel).toStringList();
  Liste.removeAll(QString());
  Liste.removeDuplicates();
  return Liste.mid(0, Hoechstzahl);
}

void RecentFiles::hinzufuegen(const QString& Pfad) {
  QStringList Liste = liste();
  const QString Absolut = QFileInfo(Pfad).absoluteFilePath();
  Liste.removeAll(Absolut);
  Liste.prepend(Absolut);
  QSettings().setValue(Schluessel, Liste.mid(0, Hoechstzahl));
  menueFuellen();
}

void RecentFiles::menueFuellen() {
  // The entry that opened a file may still be emitting: delete it later.
  for (QAction* Alt : Menue_.actions()) {
    Menue_.removeAction(Alt);
    Alt->deleteLater();
  }
  const QStringList Liste = liste();
  int Nummer = 0;
  for (const QString& Pfad : Liste) {
    ++Nummer;
    // "&1 name.strang" with the full path as tip; an ampersand in the name
    // stays an ampersand.
    const QString Name = QFileInfo(Pfad).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* Eintrag = Menue_.addAction(QStringLiteral("&%1 %2").arg(Nummer).arg(Name));
    Eintrag->setToolTip(QDir::toNativeSeparators(Pfad));
    Eintrag->setStatusTip(QDir::toNativeSeparators(Pfad));
    connect(Eintrag, &QAction::triggered, this, [this, Pfad] { Oeffnen_(Pfad); });
  }
  Menue_.setEnabled(!Liste.isEmpty());
}
