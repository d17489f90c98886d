// 3D drawing: camera, lights, fog, shadows, primitives.
#include "platform/internal/screen.h"

void kit_internal::Shutdown3D() {}
