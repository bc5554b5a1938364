#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <variant>

#include "formular/strang_eingaben.h"

// The file's format name and the version this program writes and reads.
inline constexpr char StrangFormatName[] = "strangwerk-leitung";
inline constexpr int StrangFormatVersion = 1;
// Larger files are refused before they are read.
inline constexpr qint64 StrangDateiHoechstgroesse = 1024 * 1024;

// The file's text: UTF-8 JSON, indented.
QByteArray StrangDateiText(const TStrangEingaben& Eingaben);

// Reads a whole file's bytes. Either every input, checked, or the German
// message that names what is wrong; nothing in between.
std::variant<TStrangEingaben, QString> StrangDateiLesen(const QByteArray& Bytes);
