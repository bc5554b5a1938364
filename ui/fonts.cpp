#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

QString uiFontFamily() {
  // families() lists installed fonts only; fontconfig aliases would make
  // hasFamily() report fonts that are not there.
  static const QString family = QFontDatabase::families().contains("MS Sans Serif", Qt::CaseInsensitive)
                                    ? QStringLiteral("MS Sans Serif")
                                    : QStringLiteral("Liberation Sans");
  return family;
}

}  // namespace

QFont uiFont(int pixelSize, QFont::Weight weight) {
  QFont font(uiFontFamily());
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  return font;
}
