// The dialogue models: file, scale and where the message window draws them.
#include "story/message_window_table.h"

const std::array<DialogueModelRow, kDialogueModelRowCount> DialogueModelRows{{
    {".\\voviva\\tati_q\\tatie004x.x", 1.25f, 500.0f, -1000.0f, 0.0f},
    {".\\voviva\\tati_q\\tama2dx.x", 0.75f, -750.0f, -450.0f, 200.0f},
}};
