/*
 * Carries the calculation's output into the window: report lines become items of the list, cells
 * go into the grid, and each step of the worked solution is kept in order.
 */
#include "ui/ausgabe_fenster.h"

#include <QListWidget>

#include "ui/string_grid.h"

TFensterAusgabe::TFensterAusgabe(QListWidget& Liste, StringGrid& Tabelle) : Bericht(Liste), Gitter(Tabelle) {}

void TFensterAusgabe::BerichtLeeren() { Bericht.clear(); }

void TFensterAusgabe::BerichtZeile(const std::string& Text) { Bericht.addItem(QString::fromStdString(Text)); }

// Steps are only collected here and read through rechenweg(); BerichtLeeren clears the report list
// but leaves them as they are.
void TFensterAusgabe::RechenSchritt(const TRechenSchritt& Schritt) { Schritte.push_back(Schritt); }

void TFensterAusgabe::AusgabeZelle(int Spalte, int Zeile, const std::string& Text) {
  Gitter.setCell(Spalte, Zeile, QString::fromStdString(Text));
}
