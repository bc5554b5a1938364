#include "ui/blatt/bloecke_setzen.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

namespace {

// Where a piece lies: its top measured from the first page's top, as if the
// pages' bodies were laid end to end.
struct TLage {
  const TDruckStueck* Stueck;
  double Oben;
};

double BlockHoehe(const TDruckBlock& Block) {
  double Hoehe = 0;
  for (const TDruckStueck& S : Block.Stuecke) Hoehe += S.Hoehe;
  return Hoehe;
}

// The pieces' places and the page each block starts on.
std::vector<TLage> Setzen(const std::vector<TDruckBlock>& Bloecke, double SeitenHoehe,
                          std::vector<int>& Seiten) {
  std::vector<TLage> Lagen;
  int Seite = 0;
  double y = 0;  // from the top of the page Seite
  const auto NeueSeite = [&] {
    ++Seite;
    y = 0;
  };
  for (const TDruckBlock& Block : Bloecke) {
    if (y > 0 && y + BlockHoehe(Block) > SeitenHoehe) NeueSeite();
    Seiten.push_back(Seite);
    for (const TDruckStueck& S : Block.Stuecke) {
      // Only a block taller than a page gets here with a piece that does not fit.
      if (y > 0 && y + S.Hoehe > SeitenHoehe) NeueSeite();
      Lagen.push_back({&S, Seite * SeitenHoehe + y});
      y += S.Hoehe;
      // A piece taller than a page runs on over the next pages.
      while (y > SeitenHoehe) {
        ++Seite;
        y -= SeitenHoehe;
      }
    }
    y += Block.Abstand;
    if (y >= SeitenHoehe) NeueSeite();
  }
  return Lagen;
}

void FussMalen(QPainter& Maler, const QRectF& Bereich, const QString& Text, int Seite, int Seiten) {
  Maler.save();
  Maler.setPen(QPen(Qt::gray, 0));
  Maler.drawLine(Bereich.topLeft(), Bereich.topRight());
  Maler.setPen(Qt::black);
  const QString Nummer = QStringLiteral("Seite %1 von %2").arg(Seite).arg(Seiten);
  Maler.drawText(Bereich, Qt::AlignLeft | Qt::AlignVCenter, Text);
  Maler.drawText(Bereich, Qt::AlignRight | Qt::AlignVCenter, Nummer);
  Maler.restore();
}

}  // namespace

std::vector<int> BlockSeiten(const std::vector<TDruckBlock>& Bloecke, double SeitenHoehe) {
  std::vector<int> Seiten;
  Setzen(Bloecke, SeitenHoehe, Seiten);
  return Seiten;
}

int BloeckeDrucken(QPainter& Maler, QPagedPaintDevice& Geraet, const std::vector<TDruckBlock>& Bloecke,
                   double FussHoehe, const QString& Fusszeile) {
  const double Breite = Geraet.width();
  const double SeitenHoehe = Geraet.height() - FussHoehe;
  std::vector<int> Anfaenge;
  const std::vector<TLage> Lagen = Setzen(Bloecke, SeitenHoehe, Anfaenge);
  int Seiten = 1;
  for (const TLage& L : Lagen)
    Seiten =
        std::max(Seiten, 1 + static_cast<int>(std::floor((L.Oben + L.Stueck->Hoehe - 1e-6) / SeitenHoehe)));

  for (int Seite = 0; Seite < Seiten; ++Seite) {
    if (Seite > 0) Geraet.newPage();
    const double Oben = Seite * SeitenHoehe;
    for (const TLage& L : Lagen) {
      if (L.Oben >= Oben + SeitenHoehe || L.Oben + L.Stueck->Hoehe <= Oben) continue;
      Maler.save();
      Maler.setClipRect(QRectF(0, 0, Breite, SeitenHoehe));
      Maler.translate(0, L.Oben - Oben);
      L.Stueck->Malen(Maler, Breite);
      Maler.restore();
    }
    FussMalen(Maler, QRectF(0, SeitenHoehe + FussHoehe * 0.3, Breite, FussHoehe * 0.7), Fusszeile, Seite + 1,
              Seiten);
  }
  return Seiten;
}
