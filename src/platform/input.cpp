// Keyboard, mouse and pad state gathered from the window's events.
#include "platform/internal/screen.h"

void kit_internal::BeginInputFrame() {}
void kit_internal::HandleInputEvent(const SDL_Event&) {}
void kit_internal::ShutdownInput() {}
