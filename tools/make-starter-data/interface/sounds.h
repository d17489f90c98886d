#pragma once
// The sounds and music of the starter interface, synthesized: the base sounds, the sounds the
// pages and the HUD play by id, and the title and field music as short Ogg Vorbis loops.
// Returns false when a file could not be written.
bool WriteInterfaceSounds();
