// The program's command line: the input's bytes split at each zero byte into the arguments
// after the program's name, read into the options, and the game and save folders chosen from
// them (nothing is made or opened: the folders are only picked).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words{"kelvane"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    argv.push_back(nullptr);
    CommandLineOptions options;
    std::string error;
    if (ParseCommandLine(static_cast<int>(words.size()), argv.data(), options, error) != CommandLineAction::Run ||
        options.dataDir.empty()) {
        return 0;
    }
    const DataFolderChoice folder = FindDataFolder(options, DataFolderPlaces{});
    ChooseSaveFolder(options, folder.source, true, "/nonexistent/user");
    return 0;
}
