#pragma once
// Running part of a test as an ordinary user: root ignores write bits, so a test about them
// runs its body in a forked child that has dropped to the user "nobody".
#include <filesystem>
#include <functional>

// Runs body in a forked child as the user nobody (as the current user when that is not root)
// and gives what body returned; -1 when the child could not drop to that user, or ended by
// a signal. A body returns 0 when all went as expected, else the number of the check that
// failed, so that the test can say which.
int RunAsOrdinaryUser(const std::function<int()>& body);
// While alive, this process runs with the user nobody's effective user and group (root's come
// back when it ends; nothing changes when the test does not run as root), so that write bits
// count for the files the game writes meanwhile. For steps that must run in the test's own
// process, such as whole frames drawn in the kit's window; ok() is false when the drop failed.
class OrdinaryUserScope {
public:
    OrdinaryUserScope();
    ~OrdinaryUserScope();
    OrdinaryUserScope(const OrdinaryUserScope&) = delete;
    OrdinaryUserScope& operator=(const OrdinaryUserScope&) = delete;
    bool ok() const { return ok_; }

private:
    bool dropped_ = false;
    bool ok_ = true;
};
// Gives a file or folder, and everything below it, to the user nobody.
void GiveToOrdinaryUser(const std::filesystem::path& path);
