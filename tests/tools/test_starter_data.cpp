#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "make-starter-data/starter_data.h"

namespace {

TEST(StarterData, WritesIntoANewFolder) {
    TempFolder folder;
    EXPECT_TRUE(WriteStarterData((folder.path() / "game").string()));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "game"));
}

}  // namespace
