// The .mqo reader's buffers kept from one load to the next, and what they give back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/internal/model_data.h"
#include "support/temp_folder.h"

namespace {

using namespace kit_internal;

const std::string kStage =
    "Metasequoia Document\nFormat Text Ver 1.0\nMaterial 1 {\n\t\"red\" col(1 0 0 1)\n}\n"
    "Object \"ground\" {\n\tdepth 0\n\tvertex 4 {\n\t\t0 0 0\n\t\t100 0 0\n\t\t100 0 100\n\t\t0 0 100\n\t}\n"
    "\tface 1 {\n\t\t4 V(0 1 2 3) M(0)\n\t}\n}\nEof\n";

// A stage's buffers are kept for the next load, but one file far larger than any stage (here
// a stage followed by 12 MB of blank lines) does not keep its buffer for the rest of the run,
// whether it was read or refused; the next load after it still reads.
TEST(MqoScratch, BuffersPastTheLargestStageAreGivenBackAfterTheirLoad) {
    TempFolder folder;
    const std::string small = folder.write("stage.mqo", kStage).string();
    ModelData model;
    ASSERT_TRUE(LoadMqoFile(small, model));
    const std::size_t kept = MqoScratchBytes();
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, kMqoKeptFileBytes);

    const std::size_t vast = kMqoKeptFileBytes + (std::size_t{4} << 20);
    const struct {
        const char* name;
        std::string head;
    } cases[] = {{"padded.mqo", kStage}, {"broken.mqo", "Metasequoia Document\nnot a stage\n"}};
    for (const auto& c : cases) {
        const auto big = folder.write(c.name, c.head);
        std::filesystem::resize_file(big, vast);
        ModelData other;
        LoadMqoFile(big.string(), other);
        EXPECT_LT(MqoScratchBytes(), kMqoKeptFileBytes) << c.name;
        ModelData again;
        ASSERT_TRUE(LoadMqoFile(small, again)) << c.name;
        EXPECT_EQ(again.frames.size(), model.frames.size()) << c.name;
    }
}

}  // namespace
