#pragma once

// The error type and its messages belong to the number library.
#include "zahlen/fehler.h"  // IWYU pragma: export
