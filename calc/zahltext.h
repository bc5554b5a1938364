#pragma once

// ZahlText and GitterZahlText belong to the number library.
#include "zahlen/zahltext.h"  // IWYU pragma: export
