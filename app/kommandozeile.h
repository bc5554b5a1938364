#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

// The program's command line:
//   strangwerk [DATEI]           the window, with the file opened
//   strangwerk --bericht DATEI   the file's report on standard output, no window
//   strangwerk --nachweis DATEI  the file's Nachweis, one value a line, no window
//   strangwerk --uebung STUFE:NUMMER [--loesung | --als-datei DATEI]
//                                an exercise on standard output, or its inputs as a file
//   strangwerk --help | --version
struct Kommandozeile {
  QCommandLineParser Parser;
  QCommandLineOption Bericht;
  QCommandLineOption NachweisOption;
  QCommandLineOption Uebung;
  QCommandLineOption Loesung;
  QCommandLineOption AlsDatei;

  Kommandozeile();
};

// True when the arguments ask for something that needs no window (help,
// version, report, Nachweis, exercise), decided before any application object exists, so that
// those run without a display.
bool OhneFenster(int argc, char* argv[]);

// Runs the command line without a window; returns the exit status.
int OhneFensterAusfuehren(int argc, char* argv[]);
