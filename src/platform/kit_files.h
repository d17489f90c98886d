#pragma once
// Game files. Paths are written as the game writes them (".\dir\file") and resolve under the
// game folder: backslashes become slashes, and when no file has the exact name, a name that
// matches ignoring letter case is used (per path component).
#include <cstddef>
#include <cstdio>
#include <string>

// The folder game paths resolve under; nullptr or "" is the working directory (the default).
void SetGameFolder(const char* folder);
const std::string& GetGameFolder();
// The real path of a game path (absolute paths are only case-resolved).
std::string ResolveGamePath(const char* gamePath);
bool GameFileExists(const char* gamePath);

// The text-file reader. OpenFileForRead gives a handle, or -1 when the file cannot be opened.
int OpenFileForRead(const char* gamePath);
// One line without its line break (LF or CR LF), at most 255 bytes and a terminating zero
// into buffer (256 bytes); the rest of a longer line is dropped. 0 for a line, -1 at the end
// of the file (buffer empty) or for a bad handle.
int ReadFileLine(int handle, char* buffer);
int CloseFile(int handle);

// Whole files. ReadFileBytes reads at most capacity bytes from the start into out; true when
// the file was opened (bytesRead, when given, gets the count). WriteFileBytes creates or
// truncates the file and writes count bytes; true only when all were written and the file
// closed cleanly. Missing folders are created only with createFolders.
bool ReadFileBytes(const char* gamePath, void* out, std::size_t capacity, std::size_t* bytesRead = nullptr);
bool WriteFileBytes(const char* gamePath, const void* data, std::size_t count, bool createFolders = false);
// The whole file into out; false when it cannot be read.
bool ReadWholeFileToString(const char* gamePath, std::string& out);
// std::fopen of the resolved path (for the game's own text writers); nullptr on failure.
std::FILE* OpenGameFile(const char* gamePath, const char* mode);
