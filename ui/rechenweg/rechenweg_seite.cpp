/*
 * Puts the line drawing above a read-only text browser and fills both from one run. anzeigen
 * stores the steps, derives the drawing's record from them, hides the drawing when the record has
 * no loads and fills the browser with either the hint or the HTML. While the page is hidden,
 * layoutAussetzen removes the document's page size and keeps it in Seitengroesse_. showEvent gives
 * it back through layoutNachholen before the base class handles the show.
 */
#include "ui/rechenweg/rechenweg_seite.h"

#include <QPainter>
#include <QTextDocument>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <utility>

#include "ui/rechenweg/rechenweg_html.h"

namespace {

constexpr int BildHoehe = 200;

}  // namespace

LeitungsbildAnsicht::LeitungsbildAnsicht(QWidget* parent) : QWidget(parent) {
  setObjectName("Rechenweg_Leitungsbild");
  setAccessibleName("Leitungsbild");
  // A fixed vertical policy keeps the drawing at BildHoehe; the text below takes the layout's
  // stretch.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LeitungsbildAnsicht::setDaten(const TLeitungsbildDaten& Daten) {
  Daten_ = Daten;
  update();
}

QSize LeitungsbildAnsicht::sizeHint() const { return {600, BildHoehe}; }
QSize LeitungsbildAnsicht::minimumSizeHint() const { return {200, BildHoehe}; }

void LeitungsbildAnsicht::paintEvent(QPaintEvent*) {
  QPainter Maler(this);
  Maler.fillRect(rect(), Qt::white);
  // The background is white even when there is nothing to draw.
  if (Daten_.Lasten.empty()) return;
  // As large as the height allows, never wider than the page.
  const QSizeF Groesse = LeitungsbildGroesse(Daten_);
  // A 1000 × 200 view and a 484 × 212 drawing give min(2.07, 0.94) = 0.94, so the drawing is about
  // 457 × 200 at the top left.
  const qreal Massstab = std::min(width() / Groesse.width(), height() / Groesse.height());
  // The rect already has the drawing's aspect, so LeitungsbildZeichnen arrives at this same scale.
  LeitungsbildZeichnen(Maler, QRectF(QPointF(0, 0), Groesse * Massstab), Daten_);
}

RechenwegSeite::RechenwegSeite(QWidget* parent) : QWidget(parent) {
  setObjectName("Seite_Rechenweg");
  Bild_ = new LeitungsbildAnsicht(this);
  Text_ = new QTextBrowser(this);
  Text_->setObjectName("Rechenweg_Text");
  Text_->setAccessibleName("Rechenweg");
  Text_->setOpenLinks(false);
  Text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  auto* Anordnung = new QVBoxLayout(this);
  Anordnung->setContentsMargins(8, 8, 8, 8);
  Anordnung->addWidget(Bild_);
  Anordnung->addWidget(Text_, 1);
  // Showing an empty run at construction puts up the hint and hides the drawing from the start.
  anzeigen({});
}

void RechenwegSeite::anzeigen(const TRechenweg& Schritte) { anzeigen(Schritte, RechenwegAnzeige(Schritte)); }

void RechenwegSeite::anzeigen(const TRechenweg& Schritte, const TRechenwegAnzeige& Anzeige) {
  // The layout is paused before the new text is set, so setHtml does not lay out a page that is
  // hidden.
  if (!isVisible()) layoutAussetzen();
  Schritte_ = Schritte;
  Bild_->setDaten(LeitungsbildDaten(Schritte_));
  // Visibility follows the record as the view stored it.
  Bild_->setVisible(!Bild_->daten().Lasten.empty());
  if (Schritte_.empty())
    Text_->setPlainText(RechenwegHinweis());
  else
    Text_->setHtml(RechenwegHtml(Anzeige));
}

void RechenwegSeite::showEvent(QShowEvent* event) {
  layoutNachholen();
  QWidget::showEvent(event);
}

// A text document without a page size is not laid out.
void RechenwegSeite::layoutAussetzen() {
  QTextDocument* Dokument = Text_->document();
  // Returns when there is no page size to take away, so a second pause keeps the size the first
  // one stored.
  if (Dokument->pageSize().isNull()) return;
  Seitengroesse_ = Dokument->pageSize();
  Dokument->setPageSize(QSizeF());
}

// The browser sets a new page size itself when resized meanwhile.
void RechenwegSeite::layoutNachholen() {
  // exchange empties the stored size, so it is given back only once, and only when the browser has
  // not set a size of its own in the meantime.
  const QSizeF Gemerkt = std::exchange(Seitengroesse_, QSizeF());
  if (!Gemerkt.isNull() && Text_->document()->pageSize().isNull()) Text_->document()->setPageSize(Gemerkt);
}
