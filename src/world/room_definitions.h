#pragma once
// The room definitions: what a room looks like and how it starts, run by area entry after
// its resets and before the room files are read. Built-in areas (below 200) are defined in
// code and tables; areas of 200 and up were made with the map editor.

// The built-in definition of (lmap, smap): one fixed sequence of steps. It may rewrite
// smap and the arrival point (the monster rooms of area 20, the looping street of area 31)
// and changes a few story values; a room without a definition keeps every reset value.
void DefineBuiltInRoom();
// The definition of an editor-made room of (lmap, smap).
void DefineEditorMadeRoom();
