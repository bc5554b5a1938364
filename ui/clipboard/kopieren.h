#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class QListWidget;
class QMimeData;
class StringGrid;
struct TBerechnungsblattInhalt;

// What the window puts on the clipboard: plain text for every target, and an
// HTML table where a spreadsheet or word processor should receive a table.
// The builders return a new QMimeData the caller owns (QClipboard::setMimeData
// takes it over).

// "Bericht kopieren": all report lines, one per line.
QMimeData* BerichtAlsMime(const QStringList& Zeilen);
// "Ausgabetabelle kopieren": rows of cells as tab-separated text and as an
// HTML table; the first row is the header row.
QMimeData* TabelleAlsMime(const QVector<QStringList>& Zeilen);
// "Alles kopieren": inputs, report and output table as text and HTML, with the
// note when the inputs changed after the last calculation.
QMimeData* AllesAlsMime(const TBerechnungsblattInhalt& Inhalt);

// The lines of the report list and the shown cells of a grid (fixed row and
// column included), as the window shows them.
QStringList ListenZeilen(const QListWidget& Liste);
QVector<QStringList> GitterZeilen(const StringGrid& Gitter);

// The menu entries: put the builders' results on the system clipboard.
void BerichtKopieren(const QListWidget& Liste);
void AusgabetabelleKopieren(const StringGrid& Gitter);
void AllesKopieren(const TBerechnungsblattInhalt& Inhalt);

// Ctrl+C in the list copies its selected line, or all lines when none is
// selected. Installs a small event filter owned by the list.
void ListenKopierenEinrichten(QListWidget& Liste);

// The status bar text after a block paste into a grid; empty when every
// value found a cell.
QString EinfuegenMeldung(int Verworfen);
