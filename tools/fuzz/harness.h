#pragma once
// What every fuzz target shares: the kit started once per process, headless, over a temporary
// game folder; the input written into that folder; the game started afresh for each input; and
// frames driven on the virtual clock with scripted keys.
#include <cstddef>
#include <cstdint>
#include <string>

// Once per process (from LLVMFuzzerInitialize): SDL's offscreen video and dummy audio, a fresh
// temporary game folder with the game's asset folders, the kit, the virtual clock and scripted
// input. Exits the process when the kit cannot start.
void FuzzStartKit();

// Writes the bytes to a file below the game folder ("save/data01.svd"), creating folders.
void FuzzWriteFile(const std::string& relative, const std::uint8_t* data, std::size_t size);
void FuzzWriteText(const std::string& relative, const std::string& text);
void FuzzRemoveFile(const std::string& relative);
// The relative name "dir/file" of a game path ".\dir\file".
std::string FuzzRelativePath(const std::string& gamePath);
// The game path ".\dir\file" of a relative name "dir/file".
std::string FuzzGamePath(const std::string& relative);

// Frees every model, image, sound, light, shadow map and the game's font the last input left,
// and puts every game global back to its start-of-run value.
void FuzzResetGame();
// FuzzResetGame, then the game's own start-up over the kit already running (settings files,
// resident resources, the title page over the first room). Exits the process when it fails.
void FuzzStartGame();
// Closes the title page and its transition so that the first room plays.
void FuzzEnterPlay();

// One frame on the virtual clock (15 ms later than the last).
void FuzzFrame();
void FuzzFrames(int count);
// One frame with the key held, then released.
void FuzzTap(int keyCode);
