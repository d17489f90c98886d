// The file changed at its open: the opens of the C library are taken here on their way to the
// system (a program that links this file has its opens and its libraries' go here).
#include "support/file_changed_at_open.h"

#include <cstdarg>
#include <cstdio>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string ChangedFile;  // "" once the change is made
AtItsOpen Change = AtItsOpen::SwappedForPipe;
std::string OtherFile;    // SwappedInAChild: the bytes swapped in
pid_t Loader = 0;         // SwappedInAChild: the process the load runs in

// The file's own bytes while the other file's stand in its place.
std::string KeptAside(const std::string& path) { return path + ".kept-aside"; }

// SwappedInAChild: in a child of the loader the file goes aside and the other file takes its
// place; in the loader itself it comes back. True when the open is the one to change.
bool SwapInAChild(const char* path) {
    if (getpid() != Loader) {
        ChangedFile.clear();  // the child's own copy: it swaps once
        rename(path, KeptAside(path).c_str());
        rename(OtherFile.c_str(), path);
        return true;
    }
    struct stat info{};
    if (stat(KeptAside(path).c_str(), &info) == 0 && rename(KeptAside(path).c_str(), path) == 0) ChangedFile.clear();
    return false;
}

// The change that comes before the open; true when the open is the one to change.
bool ChangeBeforeOpen(const char* path) {
    if (ChangedFile.empty() || !path || ChangedFile != path) return false;
    if (Change == AtItsOpen::SwappedInAChild) return SwapInAChild(path);
    ChangedFile.clear();
    struct stat info{};
    if (Change == AtItsOpen::SwappedForPipe) {
        unlink(path);
        mkfifo(path, 0666);
    } else if (Change == AtItsOpen::ShrunkToHalf && stat(path, &info) == 0) {
        truncate(path, info.st_size / 2);
    }
    return true;
}

void ChangeAfterOpen(const char* path, bool changed) {
    if (changed && Change == AtItsOpen::Removed) unlink(path);
}

int OpenThrough(const char* path, int flags, mode_t mode) {
    const bool changed = ChangeBeforeOpen(path);
    const int fd = static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
    ChangeAfterOpen(path, changed);
    return fd;
}

FILE* FopenThrough(const char* name, const char* path, const char* mode) {
    using Open = FILE* (*)(const char*, const char*);
    const Open next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, name));
    const bool changed = ChangeBeforeOpen(path);
    FILE* f = next(path, mode);
    ChangeAfterOpen(path, changed);
    return f;
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(rest, int)) : 0;
    va_end(rest);
    return OpenThrough(path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(rest, int)) : 0;
    va_end(rest);
    return OpenThrough(path, flags, mode);
}

extern "C" FILE* fopen(const char* path, const char* mode) { return FopenThrough("fopen", path, mode); }
extern "C" FILE* fopen64(const char* path, const char* mode) { return FopenThrough("fopen64", path, mode); }

ChangedFileOutcome LoadWithFileChangedAtItsOpen(const std::string& realPath, AtItsOpen change,
                                                const std::function<bool()>& load, const std::string& otherPath) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return {true, true, true};
    if (child == 0) {
        setpgid(0, 0);  // so that a child of its own (a model's importer) is ended with it
        ChangedFile = realPath;
        Change = change;
        OtherFile = otherPath;
        Loader = getpid();
        _exit(load() ? 1 : 0);
    }
    int status = 0, waited = 0;
    while (waitpid(child, &status, WNOHANG) == 0 && waited < 5000) {
        usleep(10000);
        waited += 10;
    }
    if (waited >= 5000) {
        kill(-child, SIGKILL);
        waitpid(child, &status, 0);
    }
    const bool exited = WIFEXITED(status) && WEXITSTATUS(status) <= 1;
    return {waited >= 5000, !exited, exited && WEXITSTATUS(status) == 1};
}
