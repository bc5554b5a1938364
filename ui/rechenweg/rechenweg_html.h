#pragma once

#include <QString>

#include "calc/rechenweg.h"
#include "formular/rechenweg_anzeige.h"

// The worked solution as rich text for a text browser or the printed sheet:
// the conclusion first (cross-section to be laid, fuse, warnings, or the
// error the run ended with), then the groups in order, each step as
// "what: formula = numbers = result", the user's inputs highlighted, the
// report's own text beside every value the report shows. Every text from
// the run is escaped. Empty for no steps.
QString RechenwegHtml(const TRechenweg& Schritte);
QString RechenwegHtml(const TRechenwegAnzeige& Anzeige);

// The one sentence the page shows before the first calculation.
QString RechenwegHinweis();
