#include "ui/toolkit/label_fit.h"

#include <QFontMetricsF>
#include <QLabel>

#include <cmath>

namespace {

// The width the text's glyphs cover, from the left edge of the label.
qreal inkWidth(const QFont& font, const QString& text) {
  const QFontMetricsF metrics(font);
  return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right());
}

void fitLabel(QLabel& label) {
  const QString text = label.text();
  if (text.isEmpty() || label.wordWrap() || label.textFormat() == Qt::RichText) return;
  const qreal room = label.contentsRect().width();
  const qreal needed = inkWidth(label.font(), text);
  if (needed <= room || room <= 0) return;
  QFont condensed = label.font();
  int stretch = static_cast<int>(std::floor(100 * room / needed));
  condensed.setStretch(std::max(stretch, 50));
  // Rounding of the glyphs may still leave a pixel over; narrow step by step.
  while (inkWidth(condensed, text) > room && condensed.stretch() > 50)
    condensed.setStretch(condensed.stretch() - 1);
  label.setFont(condensed);
}

}  // namespace

void fitLabelTexts(QWidget& window) {
  for (QLabel* label : window.findChildren<QLabel*>()) {
    // Labels in layouts size themselves to their text.
    if (label->parentWidget() != nullptr && label->parentWidget()->layout() != nullptr) continue;
    fitLabel(*label);
  }
}
