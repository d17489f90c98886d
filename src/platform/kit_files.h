#pragma once
// Game files. Paths are written as the game writes them (".\dir\file") and resolve under the
// game folder: backslashes become slashes, and when no file has the exact name, a name that
// matches ignoring letter case is used (per path component).
//
// The files the game writes for the player resolve under the save folder instead: everything
// below save\ (the slots and their pictures, systemdata.svd, the screenshots in save\scshot\),
// configdata.svd and the developer records voviva\rdata*.svd. Writes of those go to the save
// folder; reads take the save folder's file first and the game folder's when the save folder
// has none. Everything else, the editor's room files (map\, hit\) and event files (event\)
// among them, is game data and stays in the game folder, for reads and writes alike.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// Why a file could not be loaded or written. A failed load still gives -1 (or false) and a
// failed write false; the reason is kept beside: the loaders note it (NoteAssetFailure, below),
// WriteFileBytes keeps it as LastWriteFailure and says it on standard error.
enum class FileFailure : std::uint8_t {
    None,               // no failure
    Missing,            // not there at all (a folder in a file's place counts as none)
    TooLarge,           // past its limit: the file's bytes, a picture's size, a sound's length
    OverBudget,         // within its own limits, but decoded it would take the game's decoded
                        // sounds or pictures past their budget (kit_sound.h, kit_draw2d.h)
    Unreadable,         // there, but it could not be opened or read
    RefusedHeader,      // refused by its header check: another format, or a header that claims
                        // more than the file holds or than can be played
    DecoderError,       // its body could not be decoded (corrupt or truncated; an importer that
                        // gave up or died on it)
    OutsideGameFolder,  // a name inside a data file that leads out of the game folder: not opened
    NoResource,         // no free handle, no sound device, no process for the importer
    CreateFailed,       // a write: the folder or the temporary file could not be made
    WriteFailed,        // a write: the bytes could not all be written (a full disk, a size limit)
    FlushFailed,        // a write: the bytes could not be flushed to the disk
    RenameFailed,       // a write: the temporary file could not be renamed over the file
};
// The reason in a few words for the reports ("not found", "refused by its header check", ...).
const char* FileFailureText(FileFailure reason);

// The folder game paths resolve under; nullptr or "" is the working directory (the default).
void SetGameFolder(const char* folder);
const std::string& GetGameFolder();
// The folder the save-folder files resolve under; nullptr or "" is the game folder (the
// default). GetSaveFolder gives the game folder while none is set.
void SetSaveFolder(const char* folder);
const std::string& GetSaveFolder();
// Whether a game path names a save-folder file (or save\ itself).
bool IsSaveFolderPath(const char* gamePath);
// The real path of a game path for reading (absolute paths are only case-resolved).
std::string ResolveGamePath(const char* gamePath);
// The real path a write of the game path goes to (the save folder's for save-folder files).
std::string ResolveGameWritePath(const char* gamePath);
// Whether a read of the game path takes the save folder's own file: a save folder is set, the
// path names a save-folder file and the save folder holds it. False when the read takes the
// game folder's file (or finds none). Files that belong together, such as a slot and its
// picture, are taken only from one folder.
bool ReadsFromSaveFolder(const char* gamePath);
bool GameFileExists(const char* gamePath);
// Whether a real path lies inside the game folder, judged by its names once "." and ".." are
// taken out (a link inside the folder that leads elsewhere still counts as inside). Names
// that data files give (a model's texture, a file an imported model pulls in) are opened only
// when this holds.
bool IsInsideGameFolder(const std::string& realPath);

// The text-file reader. OpenFileForRead gives a handle, or -1 when the file cannot be opened
// or is larger than kMaxTextFileBytes (far past any event or room file, which hold a few
// hundred lines): such a file is refused unread. A text file that is there but is refused or
// cannot be read is noted with its reason (NoteAssetFailure, TooLarge or Unreadable, NoResource
// when every reader is open); one that is not there is not noted, as callers ask for files that
// a room or an event may well not have.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{16} << 20;
int OpenFileForRead(const char* gamePath);
// One line without its line break (LF or CR LF), at most 255 bytes and a terminating zero
// into buffer (256 bytes); the rest of a longer line is dropped. 0 for a line, -1 at the end
// of the file (buffer empty) or for a bad handle. A line that is no line of Shift-JIS text (a
// control byte other than a tab, as the NULs of a zeroed file; a byte that starts no character;
// a two-byte character cut short) is noted as DecoderError, one longer than 255 bytes as
// TooLarge, each with its file and line (NoteBadTextLine); the line is given all the same.
int ReadFileLine(int handle, char* buffer);
int CloseFile(int handle);

// Whole files. ReadFileBytes reads at most capacity bytes from the start into out; true when
// the file was opened and read (bytesRead, when given, gets the count). The readers here open
// only files, without waiting: a pipe, a device or a folder in a file's place, even one put
// there between their look at the file and its open, is not read. WriteFileBytes replaces the
// file whole by count bytes, so that it never holds a torn write, even after a kill or a power
// loss: the bytes go to a temporary file in the file's own folder (its name with ".tmp" for its
// ending: data01.svd is written as data01.tmp), made new (a file or a link of that name is
// removed first, so a write never goes through a link; a folder or a pipe there stays as it is
// and the first free of data01-1.tmp to data01-7.tmp is taken instead), flushed to the disk, renamed over the
// file (a link in the file's place is replaced, not followed) and the folder flushed. True only
// when the file now holds the bytes; on failure the file keeps what it held and no temporary
// file stays. A file the player may not write (made read-only) is not replaced either, though
// its folder would let a rename do it: CreateFailed (Permission denied). A write into
// save\, save\scshot\ or voviva\ also removes the temporary files that earlier writes of the
// game's own files there (the slots, their pictures, systemdata.svd, the screenshots, the
// developer records) left when the game was ended before their rename: only those temporary
// names, never another file that ends in .tmp, in a folder the player linked elsewhere too.
// Each write holds the folder's lock (flock) from that clean-up to its rename, so that two games
// started on one save folder wait for each other's writes instead of taking each other's
// temporary files away (one that waits past 45 ms of the clock, three frames, fails as
// CreateFailed: a game stopped in the middle of its write does not hold this one's frames). Missing folders are created only with createFolders, or for a
// save-folder file while a save folder is set.
//
// A failed write keeps its reason (LastWriteFailure) and says it in one line on standard error:
//   "kelvane: could not write .\save\data01.svd (/real/path/save/data01.svd): could not create
//    the file (Permission denied)"
// once for a file until that file is written again (a game that saves every few seconds into a
// full disk says it once).
bool ReadFileBytes(const char* gamePath, void* out, std::size_t capacity, std::size_t* bytesRead = nullptr);
bool WriteFileBytes(const char* gamePath, const void* data, std::size_t count, bool createFolders = false);
// Removes the file a write of the game path would replace (a link as a link, never its target),
// holding the folder's lock as a write does; a folder, pipe, device or socket there stays. True
// when no such file is left (also when there was none), false when it could not be removed.
// The removal is flushed to the disk as a write's rename is (SetWriteFlushes), so that it holds
// before the writes that follow it. For a file that no longer says what it should (a slot's
// picture of an older save).
bool RemoveGameFile(const char* gamePath);
// Moves the file a write of the game path would replace out of its place without reading it:
// renamed, under the folder's lock, to the first free of its temporary names (svimg01.png:
// svimg01.tmp, then svimg01-1.tmp ...), where this game's own writes leave it alone until
// EndGameFileSetAside. Only a file is moved: a link there is removed as a link (never followed,
// never kept), a folder, pipe or device stays. One file at a time (a new one ends the last as
// EndGameFileSetAside(false) does). True when a file was set aside. A game ended meanwhile leaves
// it to the next write's clean-up in that folder, as a kill's temporary file. For a file that
// must be gone before another is written and may have to come back when that write fails (a
// slot's picture).
bool SetGameFileAside(const char* gamePath);
// putBack: renames the file set aside back into its place, as it was (bytes, permissions,
// times; true when it is back); else, or when that fails, removes it. Does nothing (false) when
// no file is set aside.
bool EndGameFileSetAside(bool putBack);
// Holds the lock of the folder a write of the game path goes to (made first as WriteFileBytes
// would) until ReleaseFolderLock, so that several files there are written as one for another
// game on the same folder: a slot and its picture. This game's own writes and removals there
// go on under it meanwhile. One folder at a time (a new hold releases the last); false when
// the folder cannot be opened or its lock could not be had within the writes' wait, and then
// nothing is held and the failure is kept and said as that of a write of the game path
// (CreateFailed), for nothing can be written there meanwhile.
bool HoldFolderLock(const char* gamePath, bool createFolders = false);
void ReleaseFolderLock();
// Whether a write of the game path may replace what stands at its write path: nothing, a link
// or a file the player may write (not one made read-only, nor a folder, pipe or device).
bool MayReplaceGameFile(const char* gamePath);
// Why the last WriteFileBytes failed (CreateFailed, WriteFailed, FlushFailed or RenameFailed);
// None when it succeeded.
FileFailure LastWriteFailure();
// Forgets which failed writes were said, so that the next failure of each is said again.
void ForgetSaidWriteFailures();
// The program the failed writes are said under: "kelvane" (the default, and for nullptr or ""),
// or a tool of the game's own name ("make-starter-data: could not write ...").
void SetWriteFailureSpeaker(const char* name);
// The program the failed writes are said under now, for a write failure a caller says itself.
const char* WriteFailureSpeakerName();
// Whether WriteFileBytes flushes the file and its folder to the disk (the default). Only the
// fuzz targets turn it off, which write thousands of throw-away files a second: a write still
// replaces its file whole against a kill, only not against a power loss.
void SetWriteFlushes(bool flush);
// The whole file into out; false when it cannot be read or holds more than maxBytes (out is
// then left as it was, and why, when given, says which: Missing, TooLarge or Unreadable).
bool ReadWholeFileToString(const char* gamePath, std::string& out, std::size_t maxBytes = SIZE_MAX,
                           FileFailure* why = nullptr);
// The readers' open, for a real path (as ResolveGamePath gives it): the file is opened once,
// without waiting, and what was opened is checked to be a file, so that a pipe, a device or a
// folder in the file's place, even one put there between a look at the file and this open, is
// never waited on nor read. The descriptor (the caller closes it), or -1 and why: Missing (not
// there, or no file), Unreadable.
int OpenFileNoWait(const std::string& realPath, FileFailure* why = nullptr);
// The rest of an opened file into out, by pieces up to maxBytes; false (out left as it was)
// and why: TooLarge past maxBytes (also for a file that grows meanwhile), Unreadable.
bool ReadOpenedFile(int fd, std::string& out, std::size_t maxBytes = SIZE_MAX, FileFailure* why = nullptr);
// A path's ending from its last dot, in lower case (".mqo"); "" when its file name has no dot.
std::string LowerExtension(const std::string& path);
// std::fopen of the resolved path (the write path when mode has w, a or +); nullptr on failure.
// It writes in place: the game's own files are written with WriteFileBytes.
std::FILE* OpenGameFile(const char* gamePath, const char* mode);

// Folders of the user's own.
// Whether a file can be created in the folder (false when it does not exist).
bool IsFolderWritable(const char* folder);
// The user's data folder for the game, UserDataHome() + "/kelvane/" (kit_folders.h: only an
// absolute XDG_DATA_HOME counts, else ~/.local/share), made when missing; "" when there is none.
std::string UserDataFolder();
// The user's configuration folder for the game: $XDG_CONFIG_HOME/kelvane, else
// ~/.config/kelvane; "" when neither is known. Not created.
std::string UserConfigFolder();

// Asset failures. The kit's loaders of models (and of the textures a model names), images,
// sounds, music and text files note here every file they could not load, with its reason:
// missing files in one record, files that are there but could not be read, were refused or
// would not decode in another. Each name counts once in its record until the next reset (the
// first reason stays); at most kMissingAssetsKept names are kept in each, the counts go on past
// that.
inline constexpr int kMissingAssetsKept = 1024;
inline constexpr int kMissingAssetsNamed = 5;  // names in a report unless all are asked for
// A Missing reason goes to the missing record (as NoteMissingAsset), None is not noted.
void NoteAssetFailure(const char* gamePath, FileFailure reason);
void NoteMissingAsset(const char* gamePath);
// A line of a text file (a room or an event file) that cannot be read as its format says,
// noted under the name "<gamePath> line <n>" (lines counted from 1), so that the reports name
// the file and the line, each line once as any name is. None is not noted.
void NoteBadTextLine(const char* gamePath, int line, FileFailure reason);
int MissingAssetCount();
// The index-th name noted (in order), "" past the end.
const char* MissingAssetName(int index);
// The files that are there but failed, in the order noted: their count, the index-th name ("" past
// the end) and its reason (None past the end).
int AssetFailureCount();
const char* AssetFailureName(int index);
FileFailure AssetFailureReason(int index);
// The reason noted for a name since the last reset: Missing, another reason, or None.
FileFailure AssetFailureOf(const char* gamePath);
// Empties both records.
void ResetMissingAssets();
// true: reports name every file kept; false (the default): the first kMissingAssetsNamed of each.
void SetNameAllAssetFailures(bool all);
// When files were noted since the last reset, up to two lines on standard error:
//   "<when>: N asset files not found: .\a.x, .\b.png, ... (and M more)"
//   "<when>: N asset files could not be loaded: .\c.png (refused by its header check), ..."
// then both records are reset. Gives the count of files reported (0: nothing was printed).
int ReportAssetFailures(const char* when);
