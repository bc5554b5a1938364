#include "ui/pasted_block.h"

PastedBlock parsePastedBlock(const QString&) { return {{}, QStringLiteral("noch nicht eingebaut")}; }
