// The fog presets of area entry, against the kit's live fog switch.
#include <gtest/gtest.h>

#include "core/frame_state.h"
#include "platform/kit_3d.h"
#include "platform/kit_system.h"
#include "support/game_state.h"
#include "world/area_entry.h"
#include "world/area_state.h"

namespace {

class AreaFogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        ASSERT_EQ(InitializeLibrary(), 0);
        SetFogEnabled(1);
    }
    void TearDown() override { ShutdownLibrary(); }
};

TEST_F(AreaFogTest, PresetZeroSwitchesFogOffOnlyWhenItIsNew) {
    FogPreset = 5;
    ApplyAreaFog(0);
    EXPECT_EQ(GetFogEnabled(), 0);
    EXPECT_EQ(FogPreset, 0);

    // The same preset again does nothing, even after other code switched the fog back on.
    SetFogEnabled(1);
    ApplyAreaFog(0);
    EXPECT_EQ(GetFogEnabled(), 1);
}

TEST_F(AreaFogTest, OtherPresetsLeaveTheSwitchAndAreRecorded) {
    SetFogEnabled(0);
    for (int preset : {1, 4, 10, 35}) {
        ApplyAreaFog(preset);
        EXPECT_EQ(FogPreset, preset);
        EXPECT_EQ(GetFogEnabled(), 0);
    }
    // A preset the table does not have changes nothing but is recorded.
    SetFogEnabled(1);
    ApplyAreaFog(77);
    EXPECT_EQ(FogPreset, 77);
    EXPECT_EQ(GetFogEnabled(), 1);
    // The start-up sentinel (255 as a signed byte) always lets the next preset apply.
    FogPreset = static_cast<std::int8_t>(255);
    ApplyAreaFog(0);
    EXPECT_EQ(GetFogEnabled(), 0);
    EXPECT_EQ(FogPreset, 0);
}

}  // namespace
