#pragma once

#include <QString>

class QWidget;

// German tooltips on the input controls of window (found by their names):
// what each one is, its unit and what it accepts. Each entry of the list of
// installation methods explains its method code in plain words. Tooltips are
// shown on hover only and change no text, position or handler.
void addInputTooltips(QWidget& window);

// The tooltip of installation method 0 (A1) to 5 (E); empty outside.
QString verlegeartTooltip(int VerlegungsArt);
