#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QMenu;

// "Zuletzt geöffnet": up to eight files, newest first, kept with QSettings
// across runs; a click on one opens it.
class RecentFiles : public QObject {
  Q_OBJECT

 public:
  static constexpr int Hoechstzahl = 8;

  RecentFiles(QMenu& Menue, std::function<void(const QString&)> Oeffnen);

  // Puts a file at the front of the list.
  void hinzufuegen(const QString& Pfad);
  QStringList liste() const;

 private:
  void menueFuellen();

  QMenu& Menue_;
  std::function<void(const QString&)> Oeffnen_;
};
