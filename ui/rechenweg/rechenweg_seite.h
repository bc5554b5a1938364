#pragma once

#include <QWidget>

#include "calc/rechenweg.h"
#include "formular/rechenweg_anzeige.h"
#include "ui/rechenweg/leitungsbild.h"

class QTextBrowser;

// The drawing of the user's line on the page "Rechenweg".
class LeitungsbildAnsicht : public QWidget {
  Q_OBJECT

 public:
  explicit LeitungsbildAnsicht(QWidget* parent = nullptr);

  void setDaten(const TLeitungsbildDaten& Daten);
  const TLeitungsbildDaten& daten() const { return Daten_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TLeitungsbildDaten Daten_;
};

// The page "Rechenweg": the drawing of the line at the top, the worked
// solution of the last calculation below it as selectable rich text.
// While the page is hidden its text is kept without layout: laying out the
// worked solution took most of a click's time for a page nobody saw. The
// text is laid out when the page is shown; what it holds is current at once.
class RechenwegSeite : public QWidget {
  Q_OBJECT

 public:
  explicit RechenwegSeite(QWidget* parent = nullptr);

  // Shows the steps of a run; no steps brings back the hint.
  void anzeigen(const TRechenweg& Schritte);
  // The same with the worked solution as the form words it (the part
  // "Nachweis" included): Schritte for the drawing, Anzeige for the text.
  void anzeigen(const TRechenweg& Schritte, const TRechenwegAnzeige& Anzeige);

  // The steps of the last run shown, for the printed sheet.
  const TRechenweg& rechenweg() const { return Schritte_; }
  LeitungsbildAnsicht* bild() const { return Bild_; }
  QTextBrowser* text() const { return Text_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void layoutAussetzen();
  void layoutNachholen();

  TRechenweg Schritte_;
  QSizeF Seitengroesse_;  // the text's page size while its layout waits
  LeitungsbildAnsicht* Bild_ = nullptr;
  QTextBrowser* Text_ = nullptr;
};
