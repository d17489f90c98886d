#pragma once
// The message window of scripted events and the dialogue models.

// Draws and runs the message window while an event runs and no page is open.
void UpdateMessageWindow();
// Loads the heroine's dialogue figure and the orb (mode 0 at start-up).
void LoadDialogueModels(int mode);
// Deletes dialogue model 0 (the heroine figure) or 1 (the orb).
void FreeDialogueModel(int index);
