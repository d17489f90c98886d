// Images: loading, drawable images, 2D drawing.
#include "platform/internal/screen.h"

void kit_internal::ShutdownImages() {}
