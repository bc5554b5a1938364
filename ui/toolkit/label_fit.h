#pragma once

class QWidget;

// A label of fixed size whose text is wider than the label would be cut off
// at its right edge (the "%" after the simultaneity field is 17 px wide in a
// 15 px label). Such a label draws its text condensed just enough to fit,
// keeping its size, position, text and character height; labels that fit
// are left exactly as they are. Applies to every label in window.
void fitLabelTexts(QWidget& window);
