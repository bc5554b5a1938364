#include "ui/uebung/uebung_bewertung_text.h"

#include "uebung/bewertung_text.h"

// The words come from the exercise library, so the page says the same.
QString UrteilText(TUrteil Urteil) { return QString::fromStdString(UrteilWort(Urteil)); }

QString SchrittZeile(const TSchrittText& Schritt) {
  return QString::fromStdString(SchrittEinzeilig(Schritt));
}

QString BewertungText(const TFragenBewertung& B) { return QString::fromStdString(BewertungsText(B)); }
