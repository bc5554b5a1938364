#pragma once

#include <QString>

#include <variant>

#include "datei/strang_datei.h"

// Writes the file atomically: the old file stays as it was unless the whole
// new one was written. Returns an empty text on success, else the German
// message that says what failed and where.
QString StrangDateiSpeichern(const QString& Pfad, const TStrangEingaben& Eingaben);
// The same with the Nachweis's inputs.
QString StrangDateiSpeichern(const QString& Pfad, const TStrangDatei& Datei);

// Reads and checks the whole file; a file over 1 MiB is refused unread.
std::variant<TStrangEingaben, QString> StrangDateiLaden(const QString& Pfad);
// The same with the Nachweis's inputs.
std::variant<TStrangDatei, QString> StrangDateiInhaltLaden(const QString& Pfad);
