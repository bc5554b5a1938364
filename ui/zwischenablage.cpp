/*
 * Clipboard helpers for the report list, the output grid and the whole sheet. Each Mime function
 * returns a newly allocated, empty QMimeData. The row readers return empty lists, the copy and
 * setup functions do nothing, and EinfuegenMeldung returns an empty text for any count.
 */
#include "ui/zwischenablage.h"

#include <QMimeData>

#include "ui/berechnungsblatt.h"
#include "ui/string_grid.h"

// Placeholders until the clipboard texts are written.
QMimeData* BerichtAlsMime(const QStringList&) { return new QMimeData; }
QMimeData* TabelleAlsMime(const QVector<QStringList>&) { return new QMimeData; }
QMimeData* AllesAlsMime(const TBlattInhalt&) { return new QMimeData; }
QStringList ListenZeilen(const QListWidget&) { return {}; }
QVector<QStringList> GitterZeilen(const StringGrid&) { return {}; }
void BerichtKopieren(const QListWidget&) {}
void AusgabetabelleKopieren(const StringGrid&) {}
void AllesKopieren(const TBlattInhalt&) {}
void ListenKopierenEinrichten(QListWidget&) {}
QString EinfuegenMeldung(int) { return {}; }
