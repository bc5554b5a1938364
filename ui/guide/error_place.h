#pragma once

#include "calc/eingabe_ort.h"

class QWidget;

// Shows the user where an input text of a calculation failed: brings the page
// that holds its control to the front and gives that control the keyboard
// focus with its whole text selected; a grid cell is made current, scrolled
// into view and opened with its text selected. The controls are found by
// their names in window.
void showInputErrorPlace(QWidget& window, const TEingabeOrt& Ort);
