#pragma once

#include "calc/berechnung.h"
#include "calc/rechenweg.h"

class QListWidget;
class StringGrid;

// The calculation's output operations on the window: the report lines go to
// the report list, the cells to the output grid. The steps of the worked
// solution are kept for the page "Rechenweg".
class TFensterAusgabe : public TErgebnisAusgabe {
 public:
  TFensterAusgabe(QListWidget& Liste, StringGrid& Tabelle);

  void BerichtLeeren() override;
  void BerichtZeile(const std::string& Text) override;
  void AusgabeZelle(int Spalte, int Zeile, const std::string& Text) override;
  void RechenSchritt(const TRechenSchritt& Schritt) override;

  const TRechenweg& rechenweg() const { return Schritte; }

 private:
  QListWidget& Bericht;
  StringGrid& Gitter;
  TRechenweg Schritte;
};
