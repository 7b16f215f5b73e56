#include "rtl/Exceptions.h"

// The hierarchy is header-only; this unit anchors the library.
