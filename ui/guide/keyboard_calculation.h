#pragma once

class QAbstractButton;
class QWidget;

// Ctrl+Enter (both Enter keys) and F9 click the calculate button from any
// control of window, also from inside an open cell editor. The button takes
// the focus first, exactly as a mouse click gives it, so an open editor
// commits its text and an edit left this way runs its exit check before the
// calculation reads the controls. Afterwards the focus goes back where it
// was, unless the calculation moved it (to the place of an error).
void installCalculationKeys(QWidget& window, QAbstractButton& calculate);
