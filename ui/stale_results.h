#pragma once

#include <QList>
#include <QObject>
#include <QPalette>
#include <QPointer>

class QLabel;
class QWidget;

// Marks the results of the last calculation as out of date as soon as an
// input that a calculation reads changes: the result controls are drawn in a
// muted colour and the note label shows NoteText, until the next calculation
// or until the results are cleared. Only colours change, never a text.
class StaleResults : public QObject {
  Q_OBJECT

 public:
  static const QString NoteText;

  // Watches the inputs of window (found by their names) and mutes its report
  // list and output grid.
  explicit StaleResults(QWidget& window);

  // A further result control, such as a page of worked steps.
  void addOutput(QWidget* output);
  // Where the note is written; its text is emptied while nothing is stale.
  void setNoteLabel(QLabel* label);

  // A calculation has run (also one that ended in an error): nothing is stale.
  void calculated();
  // The results were cleared or replaced without calculating: nothing is
  // stale, and changes mark nothing until the next calculation.
  void cleared();

  bool isStale() const { return stale_; }

 signals:
  void staleChanged(bool stale);

 private:
  void inputChanged();
  void setStale(bool stale);
  void watchInputs(QWidget& window);
  void mute(QWidget* output) const;
  void unmute(QWidget* output) const;

  struct Output {
    QPointer<QWidget> widget;
    bool ownPalette;
    QPalette palette;
  };
  QList<Output> outputs_;
  QPointer<QLabel> note_;
  bool calculated_ = false;
  bool stale_ = false;
};
