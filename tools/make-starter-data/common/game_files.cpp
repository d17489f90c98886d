// The generator's writes through the kit's file writer and its failure vocabulary.
#include "make-starter-data/common/game_files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/kit_files.h"
#include "platform/kit_model.h"

bool WriteGameFile(const std::string& gamePath, const std::string& bytes) {
    return WriteFileBytes(gamePath.c_str(), bytes.data(), bytes.size(), true);
}

// The error code decides the result, not the return value: create_directories gives false for a
// folder that is there already but leaves ec clear, so a second file in the same folder passes.
bool MakeGameFoldersFor(const std::string& gamePath) {
    const std::string real = ResolveGameWritePath(gamePath.c_str());
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(real).parent_path(), ec);
    if (!ec) return true;
    std::fprintf(stderr, "%s: could not write %s (%s): %s (%s)\n", WriteFailureSpeakerName(), gamePath.c_str(), real.c_str(),
                 FileFailureText(FileFailure::CreateFailed), ec.message().c_str());
    return false;
}

// The comparison uses the lower-cased ending, while the rest of the path keeps its case. With ".x"
// first in the list, "dir\Tree.MV1" loses its four last characters and becomes "dir\Tree.x".
std::string ReadableModelPath(const std::string& gamePath) {
    const std::string ending = LowerExtension(gamePath);
    const bool read = std::any_of(kModelFallbackEndings.begin(), kModelFallbackEndings.end(),
                                  [&ending](const char* readable) { return ending == readable; });
    if (read) return gamePath;
    return gamePath.substr(0, gamePath.size() - ending.size()) + kModelFallbackEndings.front();
}

// The initialiser reads the old folder before the body replaces it. Nested scopes put theirs back
// innermost first.
GameFolderScope::GameFolderScope(const std::string& folder) : previous_(GetGameFolder()) {
    SetGameFolder(folder.c_str());
}

GameFolderScope::~GameFolderScope() { SetGameFolder(previous_.c_str()); }
