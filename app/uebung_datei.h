#pragma once

#include <QString>

#include "uebung/eingaben.h"

// Writes a task's inputs (and those of its Nachweis) as a line file, atomically, as "Speichern" writes
// the window's: the old file stays unless the new one was written whole.
// Returns an empty text on success, else the German message.
QString UebungAlsDateiSpeichern(const QString& Pfad, const TUebungsEingaben& Eingaben);
