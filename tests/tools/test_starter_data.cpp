// The starter data written into a folder: a new folder is made; a file that cannot be written is
// said on standard error with its game path and its reason, the write fails, and the files beside
// it are still written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "make-starter-data/characters/characters.h"
#include "make-starter-data/starter_data.h"
#include "platform/kit_files.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(StarterData, WritesIntoANewFolder) {
    TempFolder folder;
    EXPECT_TRUE(WriteStarterData((folder.path() / "game").string()));
    EXPECT_TRUE(fs::is_directory(folder.path() / "game"));
}

// A file stands where a folder of the game must go (root or not, no folder can be made there).
void BlockFolder(const fs::path& game, const char* name) {
    fs::create_directories(game);
    std::ofstream(game / name) << "not a folder";
}

// A character model and an interface picture whose folder is taken by a file: each half fails,
// names the file with its reason, and writes the rest.
TEST(StarterData, AFileThatCannotBeWrittenIsNamedWithItsReasonAndTheOthersAreWritten) {
    const struct {
        const char* half;
        bool (*write)(const std::string&);
        const char* blocked;  // the folder a file stands in
        const char* named;    // a file of it that cannot be written
        std::vector<const char*> written;
    } cases[] = {
        {"characters", WriteStarterCharacters, "menemy", ".\\menemy\\stype\\hebi_c01x.x",
         {"voviva/newm/voviva.x", "voviva/eqp/yumi01.mqo"}},
        {"interface", WriteStarterInterface, "efect", ".\\efect\\sousai.png", {"menu/suuji.png", "bg/title.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.half);
        TempFolder folder;
        const fs::path game = folder.path() / "game";
        BlockFolder(game, c.blocked);
        ForgetSaidWriteFailures();
        testing::internal::CaptureStderr();
        const bool written = c.write(game.string());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(written);
        EXPECT_NE(said.find(std::string("could not write ") + c.named + " ("), std::string::npos) << said;
        EXPECT_NE(said.find(FileFailureText(FileFailure::CreateFailed)), std::string::npos) << said;
        for (const char* other : c.written) EXPECT_TRUE(fs::is_regular_file(game / other)) << other;
    }
}

TEST(StarterData, AFolderThatCannotBeMadeIsNamedWithItsReason) {
    TempFolder folder;
    std::ofstream(folder.path() / "taken") << "a file";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteStarterData((folder.path() / "taken" / "game").string()));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("could not make " + (folder.path() / "taken" / "game").string() + ": "), std::string::npos) << said;
}

}  // namespace
