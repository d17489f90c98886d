// Game files: path resolution, the text-file reader, whole-file reads and writes, the
// containment of data-file names and the notes of the assets that failed to load.
#include "platform/kit_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <cctype>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <unordered_set>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string GameFolder;  // "" = the working directory
std::string SaveFolder;  // "" = the game folder

// The files the game writes for the player, relative to the game folder: they live in the
// save folder (save/ holds the slots, their pictures, the system settings and the screenshots).
constexpr const char* kSaveFolderFiles[] = {"configdata.svd", "voviva/rdata.svd", "voviva/rdata_us.svd",
                                            "voviva/rdata_my.svd"};
constexpr const char* kSaveFolderFolder = "save";

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
        if (ca >= 'A' && ca <= 'Z') ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z') cb = static_cast<unsigned char>(cb - 'A' + 'a');
        if (ca != cb) return false;
    }
    return true;
}

// The entry of folder whose name matches name ignoring letter case (the first in name order),
// or "" when there is none.
std::string FindIgnoringCase(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
    std::string best;
    for (; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (SameIgnoringCase(entry, name) && (best.empty() || entry < best)) best = entry;
    }
    return best;
}

// Open text files: the whole file is read at open time.
struct ReaderArrays {
    static constexpr int kCount = 32;
    std::array<bool, kCount> used{};
    std::array<std::string, kCount> data{};
    std::array<std::size_t, kCount> pos{};
    std::array<std::string, kCount> path{};  // as the game gave it
    std::array<int, kCount> line{};          // lines given so far
};
ReaderArrays Readers;

struct MissingAssetNotes {
    int count = 0;                   // distinct names noted since the reset
    std::vector<std::string> names;  // the first kMissingAssetsKept of them, in order
    std::unordered_set<std::string> kept;  // the same names, to find one at once
};
MissingAssetNotes MissingAssets;

// Files that are there but failed to load, with their reasons (parallel, in order).
struct FailedAssetNotes {
    int count = 0;
    std::vector<std::string> names;  // the first kMissingAssetsKept of them
    std::vector<FileFailure> reasons;
    std::unordered_set<std::string> kept;
};
FailedAssetNotes FailedAssets;
bool NameAllAssetFailures = false;

// The last write's reason, the errno it failed with, and the files whose failures were said
// and that were not written since (at most kMissingAssetsKept: past that a failure is said
// each time).
struct WriteFailureState {
    FileFailure last = FileFailure::None;
    int error = 0;
    std::vector<std::string> said;
};
WriteFailureState WriteFailures;
// The program a failed write is said under.
std::string WriteFailureSpeaker = "kelvane";

}  // namespace

void SetGameFolder(const char* folder) { GameFolder = folder ? folder : ""; }
const std::string& GetGameFolder() { return GameFolder; }

namespace {

std::string Slashed(const char* gamePath) {
    std::string p(gamePath);
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

// Whether the slashed relative path names a save-folder file (letter case ignored, "."
// components skipped).
bool InSaveFolder(const std::string& p) {
    if (!p.empty() && p[0] == '/') return false;
    std::string rest;
    std::size_t i = 0;
    while (i <= p.size()) {
        std::size_t next = p.find('/', i);
        if (next == std::string::npos) next = p.size();
        const std::string part = p.substr(i, next - i);
        i = next + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") return false;
        rest += rest.empty() ? part : "/" + part;
    }
    const std::size_t slash = rest.find('/');
    if (SameIgnoringCase(rest.substr(0, slash), kSaveFolderFolder)) return true;
    for (const char* file : kSaveFolderFiles) {
        if (SameIgnoringCase(rest, file)) return true;
    }
    return false;
}

std::string ResolveUnder(const std::string& base, const std::string& p) {
    fs::path current;
    std::size_t i = 0;
    if (!p.empty() && p[0] == '/') {
        current = "/";
        i = 1;
    } else if (!base.empty()) {
        current = base;
    }
    bool exists = true;  // whether `current` names something that exists
    while (i <= p.size()) {
        std::size_t next = p.find('/', i);
        if (next == std::string::npos) next = p.size();
        std::string part = p.substr(i, next - i);
        i = next + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current /= part;
            continue;
        }
        std::error_code ec;
        fs::path exact = current / part;
        if (exists && !fs::exists(exact, ec)) {
            std::string match = FindIgnoringCase(current, part);
            if (!match.empty()) {
                current /= match;
                continue;
            }
            exists = false;
        }
        current = exact;
    }
    std::string out = current.string();
    return out.empty() ? std::string(".") : out;
}

}  // namespace

void SetSaveFolder(const char* folder) { SaveFolder = folder ? folder : ""; }
const std::string& GetSaveFolder() { return SaveFolder.empty() ? GameFolder : SaveFolder; }
bool IsSaveFolderPath(const char* gamePath) { return gamePath && InSaveFolder(Slashed(gamePath)); }

std::string ResolveGamePath(const char* gamePath) {
    if (!gamePath) return {};
    const std::string p = Slashed(gamePath);
    if (SaveFolder.empty() || !InSaveFolder(p)) return ResolveUnder(GameFolder, p);
    // The save folder's copy first; the game folder's only when the save folder has none.
    std::error_code ec;
    std::string saved = ResolveUnder(SaveFolder, p);
    if (fs::exists(saved, ec)) return saved;
    std::string shipped = ResolveUnder(GameFolder, p);
    return fs::exists(shipped, ec) ? shipped : saved;
}

std::string ResolveGameWritePath(const char* gamePath) {
    if (!gamePath) return {};
    const std::string p = Slashed(gamePath);
    return ResolveUnder(!SaveFolder.empty() && InSaveFolder(p) ? SaveFolder : GameFolder, p);
}

bool ReadsFromSaveFolder(const char* gamePath) {
    if (!gamePath || SaveFolder.empty()) return false;
    const std::string p = Slashed(gamePath);
    std::error_code ec;
    return InSaveFolder(p) && fs::exists(ResolveUnder(SaveFolder, p), ec);
}

bool IsInsideGameFolder(const std::string& realPath) {
    if (realPath.empty()) return false;
    std::error_code ec;
    const fs::path root = fs::absolute(GameFolder.empty() ? fs::path(".") : fs::path(GameFolder), ec).lexically_normal();
    if (ec) return false;
    const fs::path path = fs::absolute(realPath, ec).lexically_normal();
    if (ec) return false;
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty() && std::next(r) == root.end()) break;  // the trailing "" of "dir/"
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

const char* FileFailureText(FileFailure reason) {
    switch (reason) {
        case FileFailure::None: return "no failure";
        case FileFailure::Missing: return "not found";
        case FileFailure::TooLarge: return "larger than its limit";
        case FileFailure::OverBudget: return "past the budget of decoded sounds or pictures";
        case FileFailure::Unreadable: return "could not be opened or read";
        case FileFailure::RefusedHeader: return "refused by its header check";
        case FileFailure::DecoderError: return "decoder error";
        case FileFailure::OutsideGameFolder: return "outside the game folder";
        case FileFailure::NoResource: return "no free handle, device or process";
        case FileFailure::CreateFailed: return "could not create the file";
        case FileFailure::WriteFailed: return "could not write the bytes";
        case FileFailure::FlushFailed: return "could not flush to the disk";
        case FileFailure::RenameFailed: return "could not rename over the file";
    }
    return "unknown failure";
}

void NoteMissingAsset(const char* gamePath) {
    if (!gamePath || !*gamePath) return;
    const std::string name(gamePath);
    if (MissingAssets.kept.count(name) != 0) return;
    ++MissingAssets.count;
    if (static_cast<int>(MissingAssets.names.size()) < kMissingAssetsKept) {
        MissingAssets.names.push_back(name);
        MissingAssets.kept.insert(name);
    }
}

void NoteAssetFailure(const char* gamePath, FileFailure reason) {
    if (reason == FileFailure::None || !gamePath || !*gamePath) return;
    if (reason == FileFailure::Missing) {
        NoteMissingAsset(gamePath);
        return;
    }
    const std::string name(gamePath);
    if (FailedAssets.kept.count(name) != 0) return;
    ++FailedAssets.count;
    if (static_cast<int>(FailedAssets.names.size()) < kMissingAssetsKept) {
        FailedAssets.names.push_back(name);
        FailedAssets.reasons.push_back(reason);
        FailedAssets.kept.insert(name);
    }
}

void NoteBadTextLine(const char* gamePath, int line, FileFailure reason) {
    if (reason == FileFailure::None || !gamePath || !*gamePath) return;
    NoteAssetFailure((std::string(gamePath) + " line " + std::to_string(line)).c_str(), reason);
}

int MissingAssetCount() { return MissingAssets.count; }

const char* MissingAssetName(int index) {
    if (index < 0 || index >= static_cast<int>(MissingAssets.names.size())) return "";
    return MissingAssets.names[index].c_str();
}

int AssetFailureCount() { return FailedAssets.count; }

const char* AssetFailureName(int index) {
    if (index < 0 || index >= static_cast<int>(FailedAssets.names.size())) return "";
    return FailedAssets.names[index].c_str();
}

FileFailure AssetFailureReason(int index) {
    if (index < 0 || index >= static_cast<int>(FailedAssets.reasons.size())) return FileFailure::None;
    return FailedAssets.reasons[index];
}

FileFailure AssetFailureOf(const char* gamePath) {
    if (!gamePath) return FileFailure::None;
    const std::string name(gamePath);
    if (std::find(MissingAssets.names.begin(), MissingAssets.names.end(), name) != MissingAssets.names.end())
        return FileFailure::Missing;
    const auto at = std::find(FailedAssets.names.begin(), FailedAssets.names.end(), name);
    return at == FailedAssets.names.end() ? FileFailure::None : FailedAssets.reasons[at - FailedAssets.names.begin()];
}

void ResetMissingAssets() {
    MissingAssets = {};
    FailedAssets = {};
}

void SetNameAllAssetFailures(bool all) { NameAllAssetFailures = all; }

namespace {

// One report line: "<when>: N asset files <what>: a, b, ... (and M more)"; each name followed by
// its reason when reasons are given.
void ReportLine(const char* when, int count, const char* what, const std::vector<std::string>& names,
                const std::vector<FileFailure>* reasons) {
    if (count == 0) return;
    const int kept = static_cast<int>(names.size());
    const int named = NameAllAssetFailures ? kept : std::min(kept, kMissingAssetsNamed);
    std::string line = std::string(when && *when ? when : "assets") + ": " + std::to_string(count) +
                       (count == 1 ? " asset file " : " asset files ") + what + ": ";
    for (int i = 0; i < named; ++i) {
        line += (i ? ", " : "") + names[i];
        if (reasons) line += std::string(" (") + FileFailureText((*reasons)[i]) + ")";
    }
    if (count > named) line += " (and " + std::to_string(count - named) + " more)";
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

int ReportAssetFailures(const char* when) {
    const int count = MissingAssets.count + FailedAssets.count;
    ReportLine(when, MissingAssets.count, "not found", MissingAssets.names, nullptr);
    ReportLine(when, FailedAssets.count, "could not be loaded", FailedAssets.names, &FailedAssets.reasons);
    ResetMissingAssets();
    return count;
}

bool GameFileExists(const char* gamePath) {
    if (!gamePath) return false;
    std::error_code ec;
    return fs::is_regular_file(ResolveGamePath(gamePath), ec);
}

namespace {

bool ReadFailed(FileFailure* why, FileFailure reason) {
    if (why) *why = reason;
    return false;
}

// Reads up to count bytes (fewer only at the end of the file); -1 on a read error.
std::ptrdiff_t ReadUpTo(int fd, char* into, std::size_t count) {
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = read(fd, into + got, count - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<std::ptrdiff_t>(got);
}

}  // namespace

int OpenFileNoWait(const std::string& realPath, FileFailure* why) {
    if (why) *why = FileFailure::None;
    const int fd = open(realPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        ReadFailed(why, errno == ENOENT || errno == ENOTDIR ? FileFailure::Missing : FileFailure::Unreadable);
        return -1;
    }
    struct stat info{};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        ReadFailed(why, FileFailure::Missing);
        return -1;
    }
    return fd;
}

bool ReadOpenedFile(int fd, std::string& out, std::size_t maxBytes, FileFailure* why) {
    if (why) *why = FileFailure::None;
    if (fd < 0) return ReadFailed(why, FileFailure::Unreadable);
    // Read by pieces up to the limit, so that a file that grows meanwhile is refused as well.
    std::string data;
    std::array<char, 64 * 1024> piece;
    for (;;) {
        const std::ptrdiff_t got = ReadUpTo(fd, piece.data(), piece.size());
        if (got < 0) return ReadFailed(why, FileFailure::Unreadable);
        if (got == 0) break;
        if (static_cast<std::size_t>(got) > maxBytes - data.size()) return ReadFailed(why, FileFailure::TooLarge);
        data.append(piece.data(), static_cast<std::size_t>(got));
    }
    out = std::move(data);
    return true;
}

std::string LowerExtension(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

bool ReadWholeFileToString(const char* gamePath, std::string& out, std::size_t maxBytes, FileFailure* why) {
    if (why) *why = FileFailure::None;
    if (!gamePath) return ReadFailed(why, FileFailure::Missing);
    std::string real = ResolveGamePath(gamePath);
    std::error_code ec;
    if (!fs::is_regular_file(real, ec)) return ReadFailed(why, FileFailure::Missing);
    const std::uintmax_t size = fs::file_size(real, ec);
    if (ec) return ReadFailed(why, FileFailure::Unreadable);
    if (size > maxBytes) return ReadFailed(why, FileFailure::TooLarge);
    // A file that went away or turned into something else after the look above is unreadable.
    const int fd = OpenFileNoWait(real, nullptr);
    if (fd < 0) return ReadFailed(why, FileFailure::Unreadable);
    const bool read = ReadOpenedFile(fd, out, maxBytes, why);
    close(fd);
    return read;
}

namespace {

// Why a line of a Shift-JIS text file cannot be read as text: a control byte (a tab aside; the
// NULs of a zeroed file above all), a byte that starts no character, or a two-byte character
// without its second byte (DecoderError). None for a line of text.
FileFailure TextLineFault(const char* line, std::size_t length) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(line);
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char c = bytes[i];
        const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        if (lead) {
            const unsigned char next = i + 1 < length ? bytes[i + 1] : 0;
            if (!((next >= 0x40 && next <= 0x7E) || (next >= 0x80 && next <= 0xFC))) return FileFailure::DecoderError;
            ++i;
            continue;
        }
        const bool single = (c >= 0x20 && c < 0x7F) || c == '\t' || (c >= 0xA1 && c <= 0xDF);
        if (!single) return FileFailure::DecoderError;
    }
    return FileFailure::None;
}

}  // namespace

int OpenFileForRead(const char* gamePath) {
    for (int h = 0; h < ReaderArrays::kCount; ++h) {
        if (Readers.used[h]) continue;
        std::string data;
        FileFailure why = FileFailure::None;
        if (!ReadWholeFileToString(gamePath, data, kMaxTextFileBytes, &why)) {
            if (why != FileFailure::Missing) NoteAssetFailure(gamePath, why);
            return -1;
        }
        Readers.used[h] = true;
        Readers.data[h] = std::move(data);
        Readers.pos[h] = 0;
        Readers.path[h] = gamePath;
        Readers.line[h] = 0;
        return h;
    }
    NoteAssetFailure(gamePath, FileFailure::NoResource);  // too many open files
    return -1;
}

int ReadFileLine(int handle, char* buffer) {
    if (!buffer) return -1;
    buffer[0] = '\0';
    if (handle < 0 || handle >= ReaderArrays::kCount || !Readers.used[handle]) return -1;
    const std::string& d = Readers.data[handle];
    std::size_t& pos = Readers.pos[handle];
    if (pos >= d.size()) return -1;
    std::size_t end = d.find('\n', pos);
    std::size_t lineEnd = end == std::string::npos ? d.size() : end;
    std::size_t textEnd = lineEnd;
    if (textEnd > pos && d[textEnd - 1] == '\r') --textEnd;
    std::size_t n = std::min<std::size_t>(textEnd - pos, 255);
    std::memcpy(buffer, d.data() + pos, n);
    buffer[n] = '\0';
    const FileFailure fault = textEnd - pos > 255 ? FileFailure::TooLarge : TextLineFault(d.data() + pos, n);
    NoteBadTextLine(Readers.path[handle].c_str(), ++Readers.line[handle], fault);
    pos = end == std::string::npos ? d.size() : end + 1;
    return 0;
}

int CloseFile(int handle) {
    if (handle < 0 || handle >= ReaderArrays::kCount || !Readers.used[handle]) return -1;
    Readers.used[handle] = false;
    Readers.data[handle].clear();
    Readers.data[handle].shrink_to_fit();
    Readers.pos[handle] = 0;
    return 0;
}

bool ReadFileBytes(const char* gamePath, void* out, std::size_t capacity, std::size_t* bytesRead) {
    if (bytesRead) *bytesRead = 0;
    if (!gamePath || (!out && capacity > 0)) return false;
    std::string real = ResolveGamePath(gamePath);
    std::error_code ec;
    if (!fs::is_regular_file(real, ec)) return false;
    const int fd = OpenFileNoWait(real, nullptr);
    if (fd < 0) return false;
    const std::ptrdiff_t n = capacity ? ReadUpTo(fd, static_cast<char*>(out), capacity) : 0;
    close(fd);
    if (bytesRead) *bytesRead = n > 0 ? static_cast<std::size_t>(n) : 0;
    return n >= 0;
}

namespace {

constexpr const char* kTempEnding = ".tmp";
bool WriteFlushes = true;

bool EndsWith(const std::string& s, const char* end) {
    const std::size_t n = std::strlen(end);
    return s.size() >= n && s.compare(s.size() - n, n, end) == 0;
}

// The temporary name of a file: its name with ".tmp" for its ending (data01.svd: data01.tmp),
// and for the other tries its name with "-N.tmp" (data01-1.tmp).
std::string TempNameOf(const std::string& name, int other = 0) {
    const std::size_t dot = name.find_last_of('.');
    std::string temp = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    if (other > 0) {  // piece by piece: "-" + std::to_string(other) draws a false -Wrestrict from GCC 12
        temp += '-';
        temp += std::to_string(other);
    }
    temp += kTempEnding;
    return temp == name ? name + kTempEnding : temp;
}

// How many temporary names a write tries before it gives up (CreateFailed).
constexpr int kTemporaryNames = 8;

// Makes the temporary file of folder/name, new (never a link's target): at the file's own
// temporary name, where a file or a link an earlier write left is replaced; where something
// else stands there (a folder, a pipe: nothing this game makes), that stays as it is and the
// next free name is taken. The descriptor and its name, or -1 with errno.
int MakeTemporary(int folder, const std::string& name, std::string& temp) {
    for (int other = 0; other < kTemporaryNames; ++other) {
        temp = TempNameOf(name, other);
        struct stat standing{};
        if (fstatat(folder, temp.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0) {
            if (!S_ISREG(standing.st_mode) && !S_ISLNK(standing.st_mode)) continue;
            if (unlinkat(folder, temp.c_str(), 0) != 0 && errno != ENOENT) return -1;
        } else if (errno != ENOENT) {
            return -1;
        }
        const int fd = openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The stems of the files the game writes in the save-folder folders, '#' standing for a digit:
// the slots, their pictures and the system data in save\, the screenshots (a second one in the
// same second "_2" to "_99") in save\scshot\, the developer records in voviva\.
struct OwnedStem {
    const char* folder;  // in lower case, as the game path names it
    const char* stem;
};
constexpr OwnedStem kOwnedStems[] = {
    {"save", "data##"},
    {"save", "svimg##"},
    {"save", "systemdata"},
    {"save/scshot", "##############"},
    {"save/scshot", "##############_#"},
    {"save/scshot", "##############_##"},
    {"voviva", "rdata"},
    {"voviva", "rdata_us"},
    {"voviva", "rdata_my"},
};

// The folder of the slashed game path relative to the save folder, in lower case with "."
// parts left out ("save/scshot"), when it is one of the save-folder folders (save\ and below,
// voviva\): folders that hold the game's own files, where a temporary file that a kill left
// behind can be told by its name. "" for any other path.
std::string GameOwnedFolder(const std::string& p) {
    if (!InSaveFolder(p)) return "";
    std::string folder;
    std::size_t i = 0;
    while (i <= p.size()) {
        std::size_t next = p.find('/', i);
        if (next == std::string::npos) return folder;  // the file's own name is not part of it
        std::string part = p.substr(i, next - i);
        i = next + 1;
        if (part.empty() || part == ".") continue;
        for (char& c : part) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        folder += (folder.empty() ? "" : "/") + part;
    }
    return folder;
}

bool MatchesStem(const std::string& name, const char* stem) {
    if (name.size() != std::strlen(stem)) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (stem[i] == '#' ? !std::isdigit(c) : std::tolower(c) != stem[i]) return false;
    }
    return true;
}

// Whether a name in the game-owned folder is a temporary name a write of the game gives one of
// its files there (TempNameOf: data05.tmp, data05-1.tmp to data05-7.tmp).
bool IsOwnTemporaryName(const std::string& name, const std::string& folder) {
    if (!EndsWith(name, kTempEnding)) return false;
    std::string stem = name.substr(0, name.size() - std::strlen(kTempEnding));
    const std::size_t dash = stem.size() >= 2 ? stem.size() - 2 : std::string::npos;
    const bool otherTry = dash != std::string::npos && stem[dash] == '-' && stem[dash + 1] >= '1' &&
                          stem[dash + 1] < '0' + kTemporaryNames;
    for (const OwnedStem& own : kOwnedStems) {
        if (folder != own.folder) continue;
        if (MatchesStem(stem, own.stem) || (otherTry && MatchesStem(stem.substr(0, dash), own.stem))) return true;
    }
    return false;
}

bool IsSetAside(const struct stat& info);

// Removes the temporary files of earlier writes that never reached their rename (the game was
// ended between the two): only the game's own temporary names, so that a file of the player's
// or of another program there (a synced folder's "notes.tmp") stays, in a folder the player
// linked elsewhere too. Links are removed as links; folders are left alone.
void RemoveStaleTemporaries(int folder, const std::string& ownedFolder) {
    const int listFd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return;
    DIR* dir = fdopendir(listFd);
    if (!dir) {
        close(listFd);
        return;
    }
    std::vector<std::string> stale;
    while (const dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (!IsOwnTemporaryName(name, ownedFolder)) continue;
        struct stat info{};
        if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) &&
            !IsSetAside(info))
            stale.push_back(name);
    }
    closedir(dir);
    for (const std::string& name : stale) unlinkat(folder, name.c_str(), 0);
}

bool WriteAllTo(int fd, const void* data, std::size_t count) {
    const char* at = static_cast<const char*>(data);
    while (count > 0) {
        const ssize_t n = write(fd, at, count);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;  // nothing written and no error given: say it as the disk's
        if (n <= 0) return false;
        at += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

// Replaces folder/name by the bytes: a new temporary file beside it, made where no file of
// that name is left (so never a link's target), flushed to the disk, renamed over the file,
// and the folder flushed so that the rename itself outlives a power loss. None when the file
// holds the bytes, else the step that failed (errno says how).
FileFailure ReplaceInFolder(int folder, const std::string& name, const void* data, std::size_t count) {
    // Only a file (or a link, which the file replaces) is ever replaced: a pipe, a device or a
    // socket in the file's place stays as it is.
    struct stat standing{};
    if (fstatat(folder, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(standing.st_mode) &&
        !S_ISLNK(standing.st_mode) && !S_ISDIR(standing.st_mode)) {
        errno = EEXIST;
        return FileFailure::CreateFailed;
    }
    // A file the player made read-only stays as it is (a rename would replace it all the same).
    if (S_ISREG(standing.st_mode) && faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM)) {
        return FileFailure::CreateFailed;
    }
    std::string temp;
    const int fd = MakeTemporary(folder, name, temp);
    if (fd < 0) return FileFailure::CreateFailed;
    // The file keeps the permissions it had (a player's private save stays private).
    struct stat old{};
    if (fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);
    FileFailure failed = FileFailure::None;
    if (!WriteAllTo(fd, data, count)) failed = FileFailure::WriteFailed;
    else if (WriteFlushes && fsync(fd) != 0) failed = FileFailure::FlushFailed;
    const int keptErrno = errno;
    // A close that fails reports a write the system had deferred.
    if (close(fd) != 0 && failed == FileFailure::None) failed = FileFailure::WriteFailed;
    else errno = keptErrno;
    if (failed == FileFailure::None && renameat(folder, temp.c_str(), folder, name.c_str()) != 0) failed = FileFailure::RenameFailed;
    if (failed != FileFailure::None) {
        const int reason = errno;
        unlinkat(folder, temp.c_str(), 0);
        errno = reason;
        return failed;
    }
    if (WriteFlushes) fsync(folder);  // some file systems cannot flush a folder; the file itself is whole
    return FileFailure::None;
}

// Two games started on one save folder write into the same folders: each write holds the
// folder's lock from its clean-up of stale temporary files to its rename, so that neither takes
// away the other's temporary file half-way (nor renames it over a slot). A write waits for the
// other's, which takes milliseconds. A game stopped in the middle of a write (a signal, a
// debugger) holds the lock for as long as it stays stopped, and nothing changes in the folder
// meanwhile: once the folder has stayed as it is for kFolderLockWaitMs of the clock the wait
// gives up, so that such a game holds this one's frame three frames (15 ms each) at most. A
// holder the system shows running is still writing (on a busy machine a save may take it a
// while, and it may take the lock again for its next file before this game wakes): the wait
// goes on for it, up to kFolderLockMostWaitMs in all. A file system without locks is written
// unlocked, as before.
constexpr long kFolderLockWaitMs = 45;
constexpr long kFolderLockMostWaitMs = 1000;
// The wait blocks in the lock itself, so that it takes the lock as soon as the other game lets
// it go (one that tried now and then would seldom find it free while the other game writes file
// after file). A timer to this thread alone wakes it every kFolderLockTickMs to look at the
// clock, the folder and the holder; a wake that came before the wait began is not lost, for the
// next one follows.
constexpr long kFolderLockTickMs = 5;

// The folder whose lock this game holds across several writes (HoldFolderLock); fd -1: none.
struct HeldFolderLock {
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
};
HeldFolderLock HeldLock;

// The one file SetGameFileAside moved out of its place: where it stood, the temporary name it
// went to, and its inode, so that the clean-ups of this game's own writes leave it alone until
// EndGameFileSetAside. name "": none.
struct FileSetAside {
    fs::path folder;
    std::string name, temp;
    dev_t device = 0;
    ino_t inode = 0;
};
FileSetAside SetAside;

bool IsSetAside(const struct stat& info) {
    return !SetAside.name.empty() && info.st_dev == SetAside.device && info.st_ino == SetAside.inode;
}

bool IsHeldFolder(int folder) {
    if (HeldLock.fd < 0) return false;
    struct stat info{};
    return fstat(folder, &info) == 0 && info.st_dev == HeldLock.device && info.st_ino == HeldLock.inode;
}

// The system's steady clock in milliseconds: the lock's wait is the one wait of the game's thread
// on another process, and it is measured by the clock so that a busy machine does not stretch it.
long MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The signal of the lock wait's timer: it only ends the blocked call (EINTR, its handler being
// installed without SA_RESTART) and does nothing else, whenever it comes.
void WakeFromLockWait(int) {}

bool WakeSignalReady() {
    static const bool ready = [] {
        struct sigaction wake{};
        wake.sa_handler = WakeFromLockWait;
        sigemptyset(&wake.sa_mask);
        return sigaction(SIGRTMAX, &wake, nullptr) == 0;
    }();
    return ready;
}

// A timer that sends the wake signal to this thread every kFolderLockTickMs; false when none
// can be made.
bool StartLockTicks(timer_t& timer) {
    if (!WakeSignalReady()) return false;
    sigevent to{};
    to.sigev_notify = SIGEV_THREAD_ID;
    to.sigev_signo = SIGRTMAX;
    to._sigev_un._tid = static_cast<pid_t>(syscall(SYS_gettid));
    if (timer_create(CLOCK_MONOTONIC, &to, &timer) != 0) return false;
    const timespec tick{0, kFolderLockTickMs * 1000000};
    const itimerspec every{tick, tick};
    if (timer_settime(timer, 0, &every, nullptr) == 0) return true;
    timer_delete(timer);
    return false;
}

// Whether the folder's entries changed since `seen` (which then takes the new look): a file
// made, renamed or removed there.
bool FolderChanged(int folder, struct stat& seen) {
    struct stat now{};
    if (fstat(folder, &now) != 0) return false;
    const bool changed = now.st_mtim.tv_sec != seen.st_mtim.tv_sec || now.st_mtim.tv_nsec != seen.st_mtim.tv_nsec ||
                         now.st_ctim.tv_sec != seen.st_ctim.tv_sec || now.st_ctim.tv_nsec != seen.st_ctim.tv_nsec;
    seen = now;
    return changed;
}

// Whether the process holding the lock of the folder (`info` its look) is another that the
// system shows running, not stopped: the holder from the system's list of locks, its state
// from its own entry. False for a stopped holder, for this process itself (another open of the
// folder, which cannot let go while this one waits) and whenever the system does not tell.
bool HolderRuns(const struct stat& info) {
    std::FILE* locks = std::fopen("/proc/locks", "re");
    if (!locks) return false;
    int holder = 0;
    char line[256];
    while (holder == 0 && std::fgets(line, sizeof line, locks)) {
        // "1: FLOCK  ADVISORY  WRITE 4108 fe:00:2359303 0 EOF"; a waiter's line has "->" in it.
        int pid = 0;
        unsigned deviceMajor = 0, deviceMinor = 0;
        unsigned long inode = 0;
        if (std::strstr(line, "->") ||
            std::sscanf(line, "%*d: FLOCK %*s %*s %d %x:%x:%lu", &pid, &deviceMajor, &deviceMinor, &inode) != 4)
            continue;
        if (inode == info.st_ino && deviceMajor == major(info.st_dev) && deviceMinor == minor(info.st_dev)) holder = pid;
    }
    std::fclose(locks);
    if (holder <= 0 || holder == getpid()) return false;
    std::string stat;
    const int fd = OpenFileNoWait("/proc/" + std::to_string(holder) + "/stat");
    const bool read = ReadOpenedFile(fd, stat, 4096);
    if (fd >= 0) close(fd);
    if (!read) return false;
    // "4108 (kelvane) S ...": the state follows the name, which may hold spaces and brackets.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos || nameEnd + 2 >= stat.size()) return false;
    const char state = stat[nameEnd + 2];
    return state != 'T' && state != 't' && state != 'Z' && state != 'X';
}

// Waits for the folder's lock: up to kFolderLockWaitMs after the folder last changed, and while
// its holder runs up to kFolderLockMostWaitMs in all; true once it is had (or the file system
// turns out to have no locks).
bool WaitForFolderLock(int folder) {
    timer_t timer{};
    const bool ticks = StartLockTicks(timer);
    sigset_t wake{}, kept{};
    sigemptyset(&wake);
    sigaddset(&wake, SIGRTMAX);
    pthread_sigmask(SIG_UNBLOCK, &wake, &kept);
    const long startedMs = MonotonicMs();
    long changedMs = startedMs;  // when the folder was last seen to change
    struct stat seen{};
    fstat(folder, &seen);
    bool locked = false;
    for (;;) {
        // Without a timer the wait cannot block: it looks again every tick instead.
        if (flock(folder, ticks ? LOCK_EX : LOCK_EX | LOCK_NB) == 0) {
            locked = true;
            break;
        }
        if (errno != EINTR && errno != EWOULDBLOCK) {
            locked = true;  // no locks here: nothing to wait for
            break;
        }
        const long nowMs = MonotonicMs();
        if (FolderChanged(folder, seen)) changedMs = nowMs;
        const bool quiet = nowMs - changedMs >= kFolderLockWaitMs;
        if ((quiet && !HolderRuns(seen)) || nowMs - startedMs >= kFolderLockMostWaitMs) break;
        if (!ticks) {
            const timespec tick{0, kFolderLockTickMs * 1000000};
            nanosleep(&tick, nullptr);
        }
    }
    if (ticks) timer_delete(timer);
    pthread_sigmask(SIG_SETMASK, &kept, nullptr);
    if (!locked) errno = EWOULDBLOCK;
    return locked;
}

bool LockFolder(int folder) {
    // A lock is its open folder's: a second one of this game's own would wait on the first.
    if (IsHeldFolder(folder)) return true;
    if (flock(folder, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return true;  // no locks here: nothing to wait for
    return WaitForFolderLock(folder);
}

// Keeps the write's outcome; a failure is said once for its file, until the file is written.
bool WriteOutcome(const char* gamePath, const std::string& real, FileFailure outcome, int error) {
    WriteFailures.last = outcome;
    WriteFailures.error = outcome == FileFailure::None ? 0 : error;
    const std::string name = gamePath ? gamePath : "";
    std::vector<std::string>& said = WriteFailures.said;
    const auto saidBefore = std::find(said.begin(), said.end(), name);
    if (outcome == FileFailure::None) {
        if (saidBefore != said.end()) said.erase(saidBefore);
        return true;
    }
    if (!name.empty() && saidBefore == said.end()) {
        std::string line = WriteFailureSpeaker + ": could not write " + name + " (" + real + "): " + FileFailureText(outcome);
        if (error != 0) line += std::string(" (") + std::strerror(error) + ")";
        std::fprintf(stderr, "%s\n", line.c_str());
        if (static_cast<int>(said.size()) < kMissingAssetsKept) said.push_back(name);
    }
    return false;
}

// The folder a write's file goes in, opened to be locked and written in (a path without a
// folder is the working folder's); -1 with errno when it cannot be opened.
int OpenFolder(const fs::path& parent) {
    return open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Makes each missing folder of the path with only the player's permissions; folders that
// are there stay as they are.
void MakePrivateFolders(const fs::path& path) {
    fs::path made;
    for (const fs::path& part : path) {
        made /= part;
        if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return;
    }
}

// The missing folders of a write: a save folder of its own starts empty, so the folders of its
// files are made as needed, private to the player as the user's data folder is (also when it
// went away meanwhile); others only when asked. The errno of a folder asked for that could not
// be made (0 none), so that the write's failure says why the folder is missing.
int MakeFoldersOf(const std::string& slashed, const fs::path& parent, bool createFolders) {
    if (!SaveFolder.empty() && InSaveFolder(slashed)) {
        MakePrivateFolders(parent);
    } else if (createFolders && !parent.empty()) {
        std::error_code ec;
        fs::create_directories(parent, ec);
        return ec ? ec.value() : 0;
    }
    return 0;
}

}  // namespace

bool HoldFolderLock(const char* gamePath, bool createFolders) {
    ReleaseFolderLock();
    if (!gamePath) return false;
    const fs::path parent = fs::path(ResolveGameWritePath(gamePath)).parent_path();
    (void)MakeFoldersOf(Slashed(gamePath), parent, createFolders);
    const int folder = OpenFolder(parent);
    if (folder < 0) return WriteOutcome(gamePath, ResolveGameWritePath(gamePath), FileFailure::CreateFailed, errno);
    struct stat info{};
    if (fstat(folder, &info) != 0 || !LockFolder(folder)) {
        const int busy = errno;
        close(folder);
        return WriteOutcome(gamePath, ResolveGameWritePath(gamePath), FileFailure::CreateFailed, busy);
    }
    HeldLock = {folder, info.st_dev, info.st_ino};
    return true;
}

void ReleaseFolderLock() {
    if (HeldLock.fd >= 0) close(HeldLock.fd);  // and with it the lock
    HeldLock = {};
}

void SetWriteFlushes(bool flush) { WriteFlushes = flush; }

FileFailure LastWriteFailure() { return WriteFailures.last; }

void ForgetSaidWriteFailures() { WriteFailures.said.clear(); }

void SetWriteFailureSpeaker(const char* name) { WriteFailureSpeaker = name != nullptr && *name != '\0' ? name : "kelvane"; }

const char* WriteFailureSpeakerName() { return WriteFailureSpeaker.c_str(); }

bool WriteFileBytes(const char* gamePath, const void* data, std::size_t count, bool createFolders) {
    if (!gamePath || (!data && count > 0)) return WriteOutcome(gamePath, "", FileFailure::WriteFailed, EINVAL);
    const std::string slashed = Slashed(gamePath);
    const fs::path real = ResolveGameWritePath(gamePath);
    const fs::path parent = real.parent_path();
    const std::string name = real.filename().string();
    if (name.empty() || name == "." || name == "..") return WriteOutcome(gamePath, real, FileFailure::CreateFailed, EISDIR);
    const int unmade = MakeFoldersOf(slashed, parent, createFolders);
    const int folder = OpenFolder(parent);
    if (folder < 0) return WriteOutcome(gamePath, real, FileFailure::CreateFailed, unmade != 0 ? unmade : errno);
    if (!LockFolder(folder)) {
        const int busy = errno;
        close(folder);
        return WriteOutcome(gamePath, real, FileFailure::CreateFailed, busy);
    }
    if (const std::string owned = GameOwnedFolder(slashed); !owned.empty()) RemoveStaleTemporaries(folder, owned);
    const FileFailure outcome = ReplaceInFolder(folder, name, data, count);
    const int error = errno;
    close(folder);  // and with it the lock
    return WriteOutcome(gamePath, real, outcome, error);
}

bool RemoveGameFile(const char* gamePath) {
    if (!gamePath) return false;
    const fs::path real = ResolveGameWritePath(gamePath);
    const fs::path parent = real.parent_path();
    const std::string name = real.filename().string();
    if (name.empty() || name == "." || name == "..") return false;
    const int folder = OpenFolder(parent);
    if (folder < 0) return errno == ENOENT || errno == ENOTDIR;  // no folder, so no file in it
    bool gone = false;
    if (LockFolder(folder)) {
        struct stat standing{};
        if (fstatat(folder, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) != 0) {
            gone = errno == ENOENT;
        } else if (S_ISREG(standing.st_mode) || S_ISLNK(standing.st_mode)) {
            gone = unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT;
            if (gone && WriteFlushes) fsync(folder);  // gone before any later write in the folder
        }
    }
    close(folder);  // and with it the lock
    return gone;
}

bool SetGameFileAside(const char* gamePath) {
    EndGameFileSetAside(false);
    if (!gamePath) return false;
    const fs::path real = ResolveGameWritePath(gamePath);
    const std::string name = real.filename().string();
    if (name.empty() || name == "." || name == "..") return false;
    const int folder = OpenFolder(real.parent_path());
    if (folder < 0) return false;
    bool moved = false;
    struct stat standing{};
    if (LockFolder(folder) && fstatat(folder, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(standing.st_mode)) {
            unlinkat(folder, name.c_str(), 0);  // never followed, never kept
        } else if (S_ISREG(standing.st_mode)) {
            // The first of its temporary names where nothing but an earlier write's leftover stands.
            for (int other = 0; other < kTemporaryNames && !moved; ++other) {
                const std::string temp = TempNameOf(name, other);
                struct stat there{};
                if (fstatat(folder, temp.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(there.st_mode) &&
                    !S_ISLNK(there.st_mode))
                    continue;
                if (renameat(folder, name.c_str(), folder, temp.c_str()) != 0) break;
                SetAside = {real.parent_path(), name, temp, standing.st_dev, standing.st_ino};
                moved = true;
            }
        }
        if (WriteFlushes) fsync(folder);  // gone from its place before any later write in the folder
    }
    close(folder);  // and with it the lock
    return moved;
}

bool EndGameFileSetAside(bool putBack) {
    if (SetAside.name.empty()) return false;
    const FileSetAside aside = SetAside;
    SetAside = {};
    const int folder = OpenFolder(aside.folder);
    if (folder < 0) return false;
    bool back = false;
    struct stat there{};
    // Only the file that was set aside, found where it went.
    if (LockFolder(folder) && fstatat(folder, aside.temp.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
        there.st_dev == aside.device && there.st_ino == aside.inode) {
        if (putBack) back = renameat(folder, aside.temp.c_str(), folder, aside.name.c_str()) == 0;
        if (!back) unlinkat(folder, aside.temp.c_str(), 0);
        if (WriteFlushes) fsync(folder);
    }
    close(folder);  // and with it the lock
    return back;
}

bool MayReplaceGameFile(const char* gamePath) {
    if (!gamePath) return false;
    const std::string real = ResolveGameWritePath(gamePath);
    struct stat standing{};
    if (lstat(real.c_str(), &standing) != 0) return errno == ENOENT || errno == ENOTDIR;
    if (S_ISLNK(standing.st_mode)) return true;
    return S_ISREG(standing.st_mode) && faccessat(AT_FDCWD, real.c_str(), W_OK, AT_EACCESS) == 0;
}

std::FILE* OpenGameFile(const char* gamePath, const char* mode) {
    if (!gamePath || !mode) return nullptr;
    const bool writes = std::strpbrk(mode, "wa+") != nullptr;
    return std::fopen((writes ? ResolveGameWritePath(gamePath) : ResolveGamePath(gamePath)).c_str(), mode);
}
