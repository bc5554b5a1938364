#include "ui/toolkit/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <map>
#include <utility>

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
  // One font object per height and weight, shared by every control that
  // uses it: the font engine it finds on first use is then found once, not
  // once per control. The window's fonts live on the GUI thread only; they
  // are never destroyed, so none outlives Qt's font cache at exit.
  static auto* fonts = new std::map<std::pair<int, QFont::Weight>, QFont>;
  auto [entry, added] = fonts->try_emplace({pixelSize, weight});
  if (added) {
    entry->second = QFont(uiFontFamily());
    entry->second.setPixelSize(pixelSize);
    entry->second.setWeight(weight);
  }
  return entry->second;
}
