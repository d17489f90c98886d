#pragma once
// The room definitions: what a room looks like and how it starts, run by area entry after
// its resets and before the room files are read. Built-in areas (below 200) are defined in
// code; areas of 200 and up were made with the map editor.

// The built-in definitions of (lmap, smap), one fixed sequence of steps.
void DefineBuiltInRoom();
// The definition of an editor-made room of (lmap, smap).
void DefineEditorMadeRoom();
