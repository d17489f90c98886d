// Fonts and text drawing.
#include "platform/internal/screen.h"

void kit_internal::ShutdownText() {}
