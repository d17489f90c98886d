/*
 * Compares a run's sample lines with a recording in the source tree, or overwrites the recording
 * when the environment asks for it. RunSamples gathers the lines as the run goes;
 * CheckAgainstRecording then takes them all at once.
 */
#include "support/replay_recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "support/state_checksum.h"

namespace {

bool RewriteAsked() {
    // Just the exact value "1" asks for a rewrite; unset, "0" or "true" leaves the comparison on.
    const char* value = std::getenv("KELVANE_REWRITE_REPLAY");
    return value != nullptr && std::string(value) == "1";
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

std::filesystem::path SourceTreeFile(const std::string& relative) {
    return std::filesystem::path(KELVANE_SOURCE_DIR) / relative;
}

void CheckAgainstRecording(const std::vector<std::string>& samples, const std::string& relative) {
    const std::filesystem::path path = SourceTreeFile(relative);
    if (RewriteAsked()) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::trunc);
        for (const std::string& line : samples) out << line << '\n';
        ASSERT_TRUE(out.good()) << "could not write " << path;
        std::printf("rewrote %s (%zu lines)\n", path.c_str(), samples.size());
        // A rewriting run ends here, so it compares nothing.
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(path))
        << path << " is missing: run this test once with KELVANE_REWRITE_REPLAY=1";
    const std::vector<std::string> recorded = ReadLines(path);
    const std::size_t common = std::min(recorded.size(), samples.size());
    for (std::size_t i = 0; i < common; ++i) {
        ASSERT_EQ(samples[i], recorded[i]) << "first difference at line " << i + 1 << " of " << path;
    }
    ASSERT_EQ(samples.size(), recorded.size())
        << "the run gave " << samples.size() << " lines, " << path << " holds " << recorded.size();
}

void RunSamples::Take(int frameNumber) {
    lines.push_back("frame " + std::to_string(frameNumber) + ": " + DescribeGameState());
}
