// The user's data folder and the places game data is looked for, under the base-directory rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/kit_files.h"
#include "platform/kit_folders.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Sets environment variables for one test and puts back what was there.
class Environment {
public:
    // A non-null value is set over whatever is there; null removes the variable, so one table of
    // test cases can cover both "empty" and "unset".
    void set(const char* name, const char* value) {
        // The old value is recorded on the first call for a name. A second call for the same name
        // must skip this, or the destructor would put back a value the test itself had set.
        if (kept_.end() == std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.name == name; })) {
            const char* old = std::getenv(name);
            kept_.push_back({name, old ? old : "", old != nullptr});
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // Runs at the end of each loop pass in the tests below, so no case sees the variables of the
    // one before.
    ~Environment() {
        for (const Kept& k : kept_) {
            if (k.had) {
                setenv(k.name.c_str(), k.value.c_str(), 1);
            } else {
                unsetenv(k.name.c_str());
            }
        }
    }

private:
    // `had` tells a variable that was unset from one that was set to an empty string, since
    // `value` is empty for both.
    struct Kept {
        std::string name, value;
        bool had;
    };
    std::vector<Kept> kept_;
};

// Null, empty and relative values, "~/share" among them because nothing expands the tilde, all
// fall back to .local/share under HOME. Just the last case, an absolute path, is used as given.
TEST(UserDataFolder, OnlyAnAbsoluteDataHomeCountsElseTheHomesLocalShare) {
    TempFolder home, dataHome;
    const std::string fromHome = (home.path() / ".local/share/kelvane").string() + "/";
    const std::string fromDataHome = (dataHome.path() / "kelvane").string() + "/";
    const struct {
        const char* dataHome;
        std::string expected;
    } cases[] = {
        {nullptr, fromHome},
        {"", fromHome},
        {"relative/share", fromHome},
        {"./share", fromHome},
        {"~/share", fromHome},
        {dataHome.path().c_str(), fromDataHome},
    };
    for (const auto& c : cases) {
        Environment env;
        env.set("HOME", home.path().c_str());
        env.set("XDG_DATA_HOME", c.dataHome);
        const std::string shown = c.dataHome ? c.dataHome : "(unset)";
        EXPECT_EQ(UserDataFolder(), c.expected) << shown;
        EXPECT_TRUE(fs::is_directory(c.expected)) << shown;  // made when missing
        // Both possible results are deleted after each case, so the directory check in the next
        // one shows that this call made the folder and not an earlier one.
        fs::remove_all(home.path() / ".local");
        fs::remove_all(dataHome.path() / "kelvane");
    }
    EXPECT_FALSE(fs::exists("relative")) << "a folder was made under the working directory";
}

// The third case traces the list rule: "/opt/share/:relative:/srv/data:" loses the relative entry
// and the empty one after the last colon, and "/opt/share/" loses its slash, which leaves two
// folders. In the fourth nothing absolute is left, so the two default folders come back.
TEST(UserDataFolder, TheSearchPlacesFollowTheSameRules) {
    TempFolder home;
    const std::string homeShare = (home.path() / ".local/share").string();
    const struct {
        const char* dataHome;
        const char* dataDirs;
        std::string expectedHome;
        std::vector<std::string> expectedDirs;
    } cases[] = {
        {nullptr, nullptr, homeShare, {"/usr/local/share", "/usr/share"}},
        {"", "", homeShare, {"/usr/local/share", "/usr/share"}},
        {"rel", "/opt/share/:relative:/srv/data:", homeShare, {"/opt/share", "/srv/data"}},
        {"/data/home/", "relative", "/data/home", {"/usr/local/share", "/usr/share"}},
    };
    for (const auto& c : cases) {
        Environment env;
        env.set("HOME", home.path().c_str());
        env.set("XDG_DATA_HOME", c.dataHome);
        env.set("XDG_DATA_DIRS", c.dataDirs);
        const std::string shown = std::string(c.dataHome ? c.dataHome : "(unset)") + " " + (c.dataDirs ? c.dataDirs : "(unset)");
        EXPECT_EQ(UserDataHome(), c.expectedHome) << shown;
        EXPECT_EQ(SystemDataFolders(), c.expectedDirs) << shown;
    }
}

// The folder must end in a slash because callers append a file name directly, as the last check
// does with the name of the test program.
TEST(UserDataFolder, TheProgramFolderIsWhereTheTestRuns) {
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(fs::is_regular_file(folder + "test_platform_user_folders"));
}

}  // namespace
