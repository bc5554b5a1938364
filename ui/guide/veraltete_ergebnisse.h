#pragma once

#include <QList>
#include <QObject>
#include <QPalette>
#include <QPointer>

class QLabel;
class QWidget;

// Shows results as out of date, as the form decides it: the result controls
// are drawn in a muted colour and the note label shows NoteText. Only
// colours change, never a text.
class VeralteteErgebnisse : public QObject {
  Q_OBJECT

 public:
  static const QString NoteText;

  // Mutes the report list and the output grid of window (found by their names).
  explicit VeralteteErgebnisse(QWidget& window);

  // A further result control, such as a page of worked steps.
  void addOutput(QWidget* output);
  // Where the note is written; its text is emptied while nothing is stale.
  void setNoteLabel(QLabel* label);

  void setStale(bool stale);
  bool isStale() const { return stale_; }

 signals:
  void staleChanged(bool stale);

 private:
  void mute(QWidget* output) const;
  void unmute(QWidget* output) const;

  struct Output {
    QPointer<QWidget> widget;
    bool ownPalette;
    QPalette palette;
  };
  QList<Output> outputs_;
  QPointer<QLabel> note_;
  bool stale_ = false;
};
