#pragma once

#include <QFont>

// The window's fonts by character height in pixels: "MS Sans Serif" where it
// is installed, otherwise Liberation Sans, the nearest sans-serif at the same
// heights.
//   uiFont(11) -> the window's default font (8 pt at 96 dpi)
//   uiFont(19, QFont::Bold) -> the 14 pt bold of the unit labels
QFont uiFont(int pixelSize, QFont::Weight weight = QFont::Normal);
