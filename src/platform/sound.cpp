// Sound effects and the music stream.
#include "platform/internal/screen.h"

void kit_internal::ShutdownSound() {}
