#include <gtest/gtest.h>

#include "platform/kit.h"
#include "platform/kit_test.h"

TEST(KitSystem, StartsHeadlessClearsAndPresents) {
    SetGraphicsMode(800, 600, 32, 60);
    SetWindowedMode(1);
    ASSERT_EQ(InitializeLibrary(), 0);
    EXPECT_EQ(ScreenWidth(), 800);
    SetBackgroundColor(10, 200, 30);
    ClearDrawScreen();
    EXPECT_EQ(KitReadScreenPixel(0, 0) & 0xFFFFFF, 0x0AC81Eu);
    EXPECT_EQ(KitReadScreenPixel(799, 599) & 0xFFFFFF, 0x0AC81Eu);
    EXPECT_EQ(ProcessWindowMessages(), 0);
    EXPECT_EQ(FlipScreen(), 0);
    EXPECT_EQ(KitFlipCount(), 1);
    ShutdownLibrary();
    SetBackgroundColor(0, 0, 0);
}

TEST(KitSystem, VirtualClockAndDate) {
    KitUseVirtualClock(true);
    KitSetTicks(0xFFFFFFF0u);
    KitAdvanceTicks(0x20);
    EXPECT_EQ(GetTickCountMs(), 0x10u);  // wraps like a 32-bit counter
    KitUseVirtualClock(false);
    KitSetDateTime({2026, 12, 19, 3, 4, 5});
    EXPECT_EQ(GetLocalDateTime().minute, 4);
    KitClearDateTime();
}
