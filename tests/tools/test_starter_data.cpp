// The starter data written into a folder: a new folder is made; a file that cannot be written is
// said on standard error with its game path and its reason, the write fails, and the files beside
// it are still written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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

TEST(StarterData, ACharacterFileThatCannotBeWrittenIsNamedWithItsReason) {
    TempFolder folder;
    const fs::path game = folder.path() / "game";
    BlockFolder(game, "menemy");
    ForgetSaidWriteFailures();
    testing::internal::CaptureStderr();
    const bool written = WriteStarterCharacters(game.string());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(written);
    EXPECT_NE(said.find("could not write .\\menemy\\stype\\hebi_c01x.x ("), std::string::npos) << said;
    EXPECT_NE(said.find(FileFailureText(FileFailure::CreateFailed)), std::string::npos) << said;
    EXPECT_TRUE(fs::is_regular_file(game / "voviva/newm/voviva.x"));  // the others are written
    EXPECT_TRUE(fs::is_regular_file(game / "voviva/eqp/yumi01.mqo"));
}

TEST(StarterData, AnInterfacePictureThatCannotBeWrittenIsNamedWithItsReason) {
    TempFolder folder;
    const fs::path game = folder.path() / "game";
    BlockFolder(game, "efect");
    ForgetSaidWriteFailures();
    testing::internal::CaptureStderr();
    const bool written = WriteStarterInterface(game.string());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(written);
    EXPECT_NE(said.find("could not write .\\efect\\sousai.png ("), std::string::npos) << said;
    EXPECT_NE(said.find(FileFailureText(FileFailure::CreateFailed)), std::string::npos) << said;
    EXPECT_TRUE(fs::is_regular_file(game / "menu/suuji.png"));
    EXPECT_TRUE(fs::is_regular_file(game / "bg/title.png"));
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
