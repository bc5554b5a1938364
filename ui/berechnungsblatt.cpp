#include "ui/berechnungsblatt.h"

// Placeholder until the sheet's layout is written.
int BlattDrucken(QPagedPaintDevice&, const TBlattInhalt&) { return 0; }
bool BlattAlsPdf(QIODevice&, const TBlattInhalt&) { return false; }
