#pragma once

#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// A sheet of blocks that are never split across two pages where they fit on
// one: a block that does not fit on what is left of a page starts on the
// next; a block taller than a page starts on a new one and flows on, piece
// by piece. Qt's text document cannot keep its blocks together, so sheets
// like this one lay out their own pages.

// One piece of a block: its height in the device's units and how to draw it
// with its top left at the painter's origin, Breite wide.
struct TDruckStueck {
  double Hoehe = 0;
  std::function<void(QPainter&, double Breite)> Malen;
};

// A block: its pieces one under the other, then Abstand below it.
struct TDruckBlock {
  std::vector<TDruckStueck> Stuecke;
  double Abstand = 0;
};

// The page (0-based) each block starts on, for body pages SeitenHoehe tall.
std::vector<int> BlockSeiten(const std::vector<TDruckBlock>& Bloecke, double SeitenHoehe);

// Draws the blocks onto Geraet's pages, each page's body FussHoehe short of
// the paint area and under it the footer: Fusszeile left, "Seite 1 von 3"
// right. The painter is active on Geraet. The number of pages.
int BloeckeDrucken(QPainter& Maler, QPagedPaintDevice& Geraet, const std::vector<TDruckBlock>& Bloecke,
                   double FussHoehe, const QString& Fusszeile);
