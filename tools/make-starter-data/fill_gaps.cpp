/*
 * Completes an existing game folder without changing what is already in it. A whole starter set is
 * generated in a temporary folder, and its file names are then walked one by one: a name the
 * folder already serves is counted as present, a file that is there but does not read is reported,
 * and a missing one is copied in. A second pass reports unconverted models that still have no
 * readable model beside them. The kit's loaders resolve names against one current game folder, so
 * the probes depend on which folder is set; code that switches it sets the target folder again
 * before going on.
 */
#include "make-starter-data/fill_gaps.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "make-starter-data/starter_data.h"
#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "platform/kit_softimage.h"
#include "platform/kit_sound.h"
#include "platform/kit_test.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUnconvertedModelEnding = ".mv1";

// Chosen from the ending alone. Text is the catch-all for endings not recognised, so such a file
// is tested for readable bytes and not for its content.
enum class FileKind { Model, Picture, Sound, Music, Text };

std::string Lower(std::string s) {
    // The cast matters because tolower is undefined for negative values, which bytes of a UTF-8
    // name can be where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The ending with its dot, lower case ("" without one).
std::string EndingOf(const std::string& relative) {
    const auto slash = relative.find_last_of('/');
    const auto dot = relative.find_last_of('.');
    // A dot before the last slash belongs to a folder: "a.b/readme" gives "", while "a.b/c.PNG"
    // gives ".png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return Lower(relative.substr(dot));
}

std::string StemOf(const std::string& relative) {
    // Lowering keeps the byte count, so the length of the lowered ending also fits the name as
    // written: "dir/A.PNG" gives "dir/A". A name without an ending comes back whole.
    return relative.substr(0, relative.size() - EndingOf(relative).size());
}

FileKind KindOf(const std::string& relative) {
    const std::string ending = EndingOf(relative);
    if (ending == ".png" || ending == ".bmp") return FileKind::Picture;
    if (ending == ".wav") return FileKind::Sound;
    if (ending == ".ogg") return FileKind::Music;
    for (const char* model : kModelFallbackEndings)
        if (ending == model) return FileKind::Model;
    return FileKind::Text;
}

// ".\dir\file" for "dir/file".
std::string GamePathOf(const std::string& relative) {
    std::string path = ".\\" + relative;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    // symlink_status looks at a link itself, so a link whose target is gone still counts as there.
    // FillOne then reports it instead of adding a file under that name.
    const fs::file_type type = fs::symlink_status(path, ec).type();
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

bool ReadBytes(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Whether the kit reads the game path under the current game folder as the game would.
bool PictureReads(const std::string& gamePath) {
    const int soft = LoadSoftImageFile(gamePath.c_str());
    if (soft == -1) return false;
    DeleteSoftImage(soft);
    return true;
}
bool SoundReads(const std::string& gamePath) {
    const int sound = LoadSoundFile(gamePath.c_str());
    if (sound == -1) return false;
    DeleteSound(sound);
    return true;
}
bool MusicReads(const std::string& gamePath) {
    // The file is judged by starting it in the background and stopping it at once. Success is 0
    // here, whereas the loaders above return a handle, or -1 on failure.
    if (PlayMusicFile(gamePath.c_str(), kPlayTypeBack) != 0) return false;
    StopMusicFile();
    return true;
}
// With the kit's fallback: true also when a readable model beside it serves the name.
bool ModelServes(const std::string& gamePath) {
    const int model = LoadModelFile(gamePath.c_str());
    if (model == -1) return false;
    DeleteModel(model);
    return true;
}

// Writes bytes to a new file at `target`: a temporary file in the same folder, flushed to disk
// and renamed into place only when nothing is there (never replacing a file that appeared in
// the meantime). On failure the reason is in `why` and nothing is left behind.
bool WriteNewFileAtomically(const fs::path& target, const std::string& bytes, std::string& why) {
    // The temporary file sits beside the target because a rename cannot cross file systems.
    // mkstemp writes the final name over the six X, hence the writable, null-terminated copy
    // below.
    std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".fill-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd == -1) {
        why = std::strerror(errno);
        return false;
    }
    // The umask can only be read by setting it, so it is put back at once. mkstemp creates the
    // file for its owner alone; this gives it the mode of an ordinary new file, for example 0644
    // under a umask of 022.
    const mode_t mask = umask(0);
    umask(mask);
    int error = fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
    // write may take fewer bytes than asked, so the loop goes on from what is done. An interrupted
    // call is repeated, and a result of 0 becomes EIO so that the loop cannot spin.
    for (std::size_t done = 0; error == 0 && done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) error = n < 0 ? errno : EIO;
        else done += static_cast<std::size_t>(n);
    }
    if (error == 0 && fsync(fd) != 0) error = errno;
    // close can report a late write error, so it counts as a failure too, but an earlier error is
    // kept as the reason. The descriptor is closed in either case.
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0) {
        if (renameat2(AT_FDCWD, name.data(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
        error = errno;
        // A file system without the no-replace rename: a hard link never replaces either.
        if ((error == EINVAL || error == ENOSYS) && link(name.data(), target.c_str()) == 0) error = 0;
        else if (error == EINVAL || error == ENOSYS) error = errno;
    }
    // Reached after a failure or after a successful hard link. In the second case the data stays
    // under the target name and only the temporary name goes; after a successful rename there is
    // nothing to remove, hence the early return above.
    unlink(name.data());
    if (error != 0) why = std::strerror(error);
    return error == 0;
}

// A temporary folder of the fill's own, removed with it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "kelvane-fill-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        // On failure path_ stays empty, which is how the caller learns of it and what keeps the
        // destructor from removing anything.
        if (!ec && mkdtemp(name.data())) path_ = name.data();
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    // Not copyable, since two owners of one path would each delete the folder.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Holds the three folders and the growing report for one run. `root` must be canonical, because
// InsideFolder compares it part by part with resolved paths, and it must be the current game
// folder before FillOne or ReportUncoveredModels is called.
class Filler {
public:
    Filler(fs::path root, fs::path standIns, fs::path probe)
        : root_(std::move(root)), standIns_(std::move(standIns)), probe_(std::move(probe)) {}

    void FillOne(const std::string& relative);
    void ReportUncoveredModels();
    FillGapsResult result;

private:
    fs::path Resolved(const std::string& relative) const {
        return fs::path(ResolveGamePath(GamePathOf(relative).c_str()));
    }
    // The path below the folder as it is really named, for the report.
    std::string Shown(const fs::path& real) const { return real.lexically_relative(root_).generic_string(); }
    void LeftAlone(const fs::path& real, const std::string& why) {
        result.lines.push_back("left alone, cannot be read: " + Shown(real) + " (" + why + ")");
        ++result.leftAlone;
    }
    bool ReadsInPlace(FileKind kind, const std::string& relative, const fs::path& real);
    bool ModelReadsAlone(const std::string& relative, const fs::path& real);
    bool SoundsCanBeJudged(FileKind kind, const std::string& relative);
    // The first model file beside `relative` (other endings) that reads, "" when none does.
    std::string ReadableModelBeside(const std::string& relative);
    bool InsideFolder(const fs::path& path) const;
    void Add(const std::string& relative);

    fs::path root_, standIns_, probe_;
    // -1 means not tried yet, 0 no, 1 yes; sounds and music are tried separately.
    int soundsJudged_ = -1, musicJudged_ = -1;  // whether the sound system loads our own files
};

bool Filler::InsideFolder(const fs::path& path) const {
    std::error_code ec;
    // Links in the existing part of the path are followed, so a subfolder linked to somewhere else
    // is found out even when the file itself does not exist yet.
    const fs::path real = fs::weakly_canonical(path, ec);
    if (ec) return false;
    auto p = real.begin();
    // Comparing whole path parts keeps "/data/game2" from passing as inside "/data/game", which a
    // plain text prefix would allow. An empty last part of the root, left by a trailing slash, is
    // skipped.
    for (auto r = root_.begin(); r != root_.end(); ++r, ++p) {
        if (r->empty() && std::next(r) == root_.end()) break;
        if (p == real.end() || *p != *r) return false;
    }
    return true;
}

bool Filler::ModelReadsAlone(const std::string& relative, const fs::path& real) {
    // A copy alone in the probe folder: the kit's fallback cannot answer for it there.
    std::error_code ec;
    const fs::path copy = probe_ / relative;
    fs::create_directories(copy.parent_path(), ec);
    bool reads = !ec && fs::copy_file(real, copy, fs::copy_options::overwrite_existing, ec) && !ec;
    if (reads) {
        SetGameFolder(probe_.c_str());
        reads = ModelServes(GamePathOf(relative));
        SetGameFolder(root_.c_str());
    }
    // The copy must go before the next probe: ReadableModelBeside tries the same stem under other
    // endings, and a leftover could answer for one of them.
    fs::remove(copy, ec);
    return reads;
}

// Tries our own generated file of the same name, which is expected to load. The first answer for a
// kind is kept and used for the later files of that kind.
bool Filler::SoundsCanBeJudged(FileKind kind, const std::string& relative) {
    int& judged = kind == FileKind::Sound ? soundsJudged_ : musicJudged_;
    if (judged == -1) {
        // Without a sound system nothing loads: then a sound is not called unreadable.
        SetGameFolder(standIns_.c_str());
        judged = (kind == FileKind::Sound ? SoundReads : MusicReads)(GamePathOf(relative)) ? 1 : 0;
        SetGameFolder(root_.c_str());
    }
    return judged == 1;
}

bool Filler::ReadsInPlace(FileKind kind, const std::string& relative, const fs::path& real) {
    std::error_code ec;
    if (!fs::is_regular_file(real, ec)) return false;
    const std::string gamePath = GamePathOf(relative);
    switch (kind) {
        case FileKind::Model: return ModelReadsAlone(relative, real);
        case FileKind::Picture: return PictureReads(gamePath);
        // When sounds cannot be judged, the file passes as readable and is counted as present, not
        // reported.
        case FileKind::Sound: return !SoundsCanBeJudged(kind, relative) || SoundReads(gamePath);
        case FileKind::Music: return !SoundsCanBeJudged(kind, relative) || MusicReads(gamePath);
        case FileKind::Text: {
            std::string bytes;
            return ReadWholeFileToString(gamePath.c_str(), bytes);
        }
    }
    return false;
}

std::string Filler::ReadableModelBeside(const std::string& relative) {
    const std::string stem = StemOf(relative);
    for (const char* ending : kModelFallbackEndings) {
        const std::string other = stem + ending;
        // Compared without case, so that a file named "A.X" is not offered as the alternative to
        // "a.x".
        if (Lower(other) == Lower(relative)) continue;
        const fs::path real = Resolved(other);
        if (Exists(real) && ReadsInPlace(FileKind::Model, other, real)) return Shown(real);
    }
    return "";
}

void Filler::Add(const std::string& relative) {
    // The write path can differ from the plain name, so the checks and the report use the resolved
    // target. It is tested before any folder is created, and again below once the parent folders
    // exist.
    const fs::path target = ResolveGameWritePath(GamePathOf(relative).c_str());
    const std::string shown = Shown(target);
    if (!InsideFolder(target)) {
        result.lines.push_back("not written: " + shown + " (it would land outside the folder)");
        ++result.failed;
        return;
    }
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    std::string bytes, why;
    if (ec) why = ec.message();
    else if (!ReadBytes(standIns_ / relative, bytes)) why = "the stand-in could not be read back";
    else if (!InsideFolder(target)) why = "it would land outside the folder";
    // The write is attempted only while `why` is empty; if it fails it fills in `why`, so both
    // kinds of failure share one report line.
    if (!why.empty() || !WriteNewFileAtomically(target, bytes, why)) {
        result.lines.push_back("not written: " + shown + " (" + why + ")");
        ++result.failed;
        return;
    }
    std::string line = "added: " + shown;
    if (KindOf(relative) == FileKind::Model) {
        const fs::path unconverted = Resolved(StemOf(relative) + kUnconvertedModelEnding);
        if (Exists(unconverted)) line += " (read in place of " + Shown(unconverted) + ")";
    }
    result.lines.push_back(line);
    ++result.added;
}

// Ends in one of three ways: counted as present, reported as left alone, or handed to Add. Add is
// reached only when nothing exists under the name, so an unreadable file is not overwritten.
void Filler::FillOne(const std::string& relative) {
    const FileKind kind = KindOf(relative);
    const fs::path real = Resolved(relative);
    if (Exists(real)) {
        if (ReadsInPlace(kind, relative, real)) {
            ++result.present;
            return;
        }
        if (kind != FileKind::Model) {
            LeftAlone(real, "the game reads it by no other name");
            return;
        }
        const std::string beside = ReadableModelBeside(relative);
        LeftAlone(real, beside.empty() ? "no fallback name takes a stand-in of its format"
                                       : beside + " beside it is read in its place");
        return;
    }
    // Missing, but a model under a fallback ending beside it already serves the name.
    if (kind == FileKind::Model && ModelServes(GamePathOf(relative))) {
        ++result.present;
        return;
    }
    Add(relative);
}

void Filler::ReportUncoveredModels() {
    std::vector<std::string> unconverted;
    std::error_code ec;
    // Names are collected and sorted before any is judged, so the report does not depend on
    // directory order. An error in the walk ends the list early, and what was found until then is
    // still judged.
    for (auto it = fs::recursive_directory_iterator(root_, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string relative = it->path().lexically_relative(root_).generic_string();
        if (EndingOf(relative) == kUnconvertedModelEnding && it->is_regular_file(ec)) unconverted.push_back(relative);
    }
    std::sort(unconverted.begin(), unconverted.end());
    for (const std::string& relative : unconverted) {
        bool beside = false;
        for (const char* ending : kModelFallbackEndings) beside = beside || Exists(Resolved(StemOf(relative) + ending));
        // A neighbour that merely exists is not enough: the kit must also load a model when asked
        // for the unconverted name. A broken neighbour therefore still leads to a report line.
        if (beside && ModelServes(GamePathOf(relative))) continue;
        LeftAlone(root_ / relative, "no readable model beside it, and no stand-in for it");
    }
}

std::vector<std::string> FilesBelow(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root).generic_string());
    // Sorting makes the order of filling and of the report repeatable. The names use forward
    // slashes, which EndingOf and GamePathOf rely on.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

FillGapsResult FillStarterGaps(const std::string& folder) {
    std::error_code ec;
    const fs::path root = fs::canonical(folder, ec);
    if (ec || !fs::is_directory(root, ec)) {
        FillGapsResult result;
        result.lines.push_back("not a folder: " + folder);
        result.failed = 1;
        return result;
    }
    // Must outlive the filler, which copies from the generated set and probes models below this
    // folder. Both early returns come before any global setting is changed, so they have nothing
    // to put back.
    ScratchFolder scratch;
    const fs::path standIns = scratch.path() / "stand-ins";
    if (scratch.path().empty() || !WriteStarterData(standIns.string())) {
        FillGapsResult result;
        result.lines.push_back("the stand-ins could not be made in a temporary folder");
        result.failed = 1;
        return result;
    }

    const std::string previousFolder = GetGameFolder();
    // The probes play nothing: no device is opened, and the output is held.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied as text because setenv may invalidate what getenv returned. The pointer itself is
    // used later only to tell whether the variable was set.
    const std::string previousDriver = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    KitCloseSound();
    KitHoldSoundOutput(true);
    SetGameFolder(root.c_str());

    Filler filler(root, standIns, scratch.path() / "probe");
    for (const std::string& relative : FilesBelow(standIns)) filler.FillOne(relative);
    // Runs after the filling, so a model added just now already counts as covering the unconverted
    // file beside it.
    filler.ReportUncoveredModels();

    SetGameFolder(previousFolder.c_str());
    // Closed before the driver variable is put back, so that a sound system opened under the dummy
    // driver does not stay in use afterwards.
    KitCloseSound();
    KitHoldSoundOutput(false);
    if (driver) setenv("SDL_AUDIODRIVER", previousDriver.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    ResetMissingAssets();
    return filler.result;
}
