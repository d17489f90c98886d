// The file swapped for a pipe at its open: the opens of the C library are taken here on their
// way to the system (a program that links this file has its opens and its libraries' go here).
#include "support/pipe_swap.h"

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
std::string SwapForPipe;
void SwapIfAsked(const char* path) {
    if (SwapForPipe.empty() || !path || SwapForPipe != path) return;
    SwapForPipe.clear();
    unlink(path);
    mkfifo(path, 0666);
}
}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    SwapIfAsked(path);
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(rest, int)) : 0;
    va_end(rest);
    return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

extern "C" int open64(const char* path, int flags, ...) {
    SwapIfAsked(path);
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(rest, int)) : 0;
    va_end(rest);
    return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

extern "C" FILE* fopen(const char* path, const char* mode) {
    SwapIfAsked(path);
    using Open = FILE* (*)(const char*, const char*);
    static const Open next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen"));
    return next(path, mode);
}

extern "C" FILE* fopen64(const char* path, const char* mode) {
    SwapIfAsked(path);
    using Open = FILE* (*)(const char*, const char*);
    static const Open next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen64"));
    return next(path, mode);
}

PipeSwapOutcome ReadWithFileSwappedForPipe(const std::string& realPath, const std::function<bool()>& read) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return {true, true};
    if (child == 0) {
        setpgid(0, 0);  // so that a child of its own (a model's importer) is ended with it
        SwapForPipe = realPath;
        _exit(read() ? 1 : 0);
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
    return {waited >= 5000, !(WIFEXITED(status) && WEXITSTATUS(status) == 0)};
}
