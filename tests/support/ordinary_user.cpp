// Running part of a test as the user nobody (see ordinary_user.h).
#include "support/ordinary_user.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

bool FindNobody(uid_t& uid, gid_t& gid) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return false;
    uid = nobody->pw_uid;
    gid = nobody->pw_gid;
    return true;
}

}  // namespace

int RunAsOrdinaryUser(const std::function<int()>& body) {
    uid_t uid = 0;
    gid_t gid = 0;
    const bool root = geteuid() == 0;
    if (root && !FindNobody(uid, gid)) return -1;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (root && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)) _exit(255);
        const int result = body();
        std::fflush(nullptr);
        _exit(result < 0 || result > 254 ? 254 : result);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
    return WEXITSTATUS(status);
}

OrdinaryUserScope::OrdinaryUserScope() {
    uid_t uid = 0;
    gid_t gid = 0;
    if (geteuid() != 0) return;
    // The group first: once the user is nobody, the group can no longer be changed.
    ok_ = FindNobody(uid, gid) && setegid(gid) == 0;
    if (ok_ && seteuid(uid) != 0) {
        setegid(0);
        ok_ = false;
    }
    dropped_ = ok_;
}

OrdinaryUserScope::~OrdinaryUserScope() {
    if (!dropped_) return;
    // The saved user is still root: the effective ids can be taken back.
    if (seteuid(0) != 0 || setegid(0) != 0) std::perror("OrdinaryUserScope");
}

void GiveToOrdinaryUser(const std::filesystem::path& path) {
    uid_t uid = 0;
    gid_t gid = 0;
    if (geteuid() != 0 || !FindNobody(uid, gid)) return;
    std::error_code ec;
    if (lchown(path.c_str(), uid, gid) != 0) return;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, ec))) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec)) {
        if (lchown(entry.path().c_str(), uid, gid) != 0) return;
    }
}
