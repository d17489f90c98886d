#pragma once
// Recordings of scripted runs kept in the source tree: a run's samples (one line each, e.g.
// "frame 60: " and DescribeGameState()) are compared with the recording line by line, and a
// difference names the first line that differs. After a change that is meant to alter play,
// KELVANE_REWRITE_REPLAY=1 rewrites the recording instead; review its difference.
#include <filesystem>
#include <string>
#include <vector>

// A file of the source tree, by its path relative to the tree's top.
std::filesystem::path SourceTreeFile(const std::string& relative);

// Fails the running test unless `samples` equal the lines of the recording at `relative` (or
// rewrites it when asked to).
void CheckAgainstRecording(const std::vector<std::string>& samples, const std::string& relative);

// The samples of a scripted run as its recording holds them: "frame N: " and
// DescribeGameState(), taken every kEvery frames by AfterFrame and once more by Take at the end.
struct RunSamples {
    static constexpr int kEvery = 60;
    std::vector<std::string> lines;

    void AfterFrame(int frameNumber) {
        if (frameNumber % kEvery == 0) Take(frameNumber);
    }
    void Take(int frameNumber);
};
