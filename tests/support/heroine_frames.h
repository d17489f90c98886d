#pragma once
// A fixture for the heroine's control worked frame by frame: a known game, the heroine idle
// in battle stance at 100 of 100 HP with weapon 100 equipped.
#include <gtest/gtest.h>

class HeroineFramesTest : public ::testing::Test {
protected:
    void SetUp() override;
    // One play frame with the camera looking toward -z; afterwards the one-frame inputs age
    // as the input poll would age them.
    static void Step(int frames = 1);
    static void Press(int action);
    static void Release(int action);
    static int State();
};
