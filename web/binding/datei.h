#pragma once

#include <emscripten/val.h>

#include <string>

// The page's file module: the line file library behind a few functions,
// loaded only when a file is first opened or saved, so that a first visit
// does not carry it. Messages are the desktop's "Öffnen", with the file's
// name in place of its path (a page knows no path).

// Reads a file of Groesse bytes whose content is Bytes: a file over the
// size limit is refused before it is read (Bytes then stays empty), else
// the whole file is read and checked. {meldung, eingaben}: meldung empty and
// the inputs (as EingabenWert builds them), or the desktop's message and
// eingaben null.
emscripten::val DateiLesen(const std::string& Name, double Groesse, const std::string& Bytes);

// The file's text of inputs as EingabenWert builds them.
std::string DateiText(const emscripten::val& Eingaben);

// The desktop's message for a file the browser could not read.
std::string DateiLesefehler(const std::string& Name, const std::string& Grund);
