// The starter data generator reads the game's room catalogue and never types its paths again:
// no string literal in the generator's sources names a stage, a second stage or a backdrop of
// a room row (compared with letter case, slashes and a leading ".\" ignored), so a path changed
// in the catalogue cannot leave a stale copy behind in the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "world/room_catalogue_table.h"

namespace {

namespace fs = std::filesystem;

// A path as the comparison takes it: lower case, forward slashes, no leading "./".
std::string Normal(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (path.rfind("./", 0) == 0) path = path.substr(2);
    return path;
}

// The string literals of a C++ source (escapes resolved, comments and #include lines skipped).
std::vector<std::string> StringLiterals(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i);
            if (i == std::string::npos) break;
        } else if (text[i] == '#') {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        } else if (text[i] == '\'' && i + 1 < text.size()) {
            i = text.find('\'', i + (text[i + 1] == '\\' ? 3 : 2));
            if (i == std::string::npos) break;
        } else if (text[i] == '"') {
            std::string literal;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\' && i + 1 < text.size()) ++i;
                literal += text[i];
            }
            out.push_back(literal);
        }
    }
    return out;
}

std::set<std::string> CataloguePaths() {
    std::set<std::string> paths;
    const auto add = [&](const char* path) {
        if (path != nullptr) paths.insert(Normal(path));
    };
    for (const auto rows : {BuiltInRoomRowsLow(), BuiltInRoomRowsHigh()}) {
        for (const BuiltInRoomRow& row : rows) {
            add(row.stage);
            add(row.secondStage);
            for (const char* backdrop : row.backdrops) add(backdrop);
        }
    }
    for (const EditorRoomRow& row : EditorRoomRows()) add(row.stage);
    return paths;
}

TEST(StarterDataSources, NoPathOfTheRoomCatalogueIsTypedAgain) {
    const std::set<std::string> catalogue = CataloguePaths();
    ASSERT_GT(catalogue.size(), 100u);
    int sources = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KELVANE_SOURCE_DIR) / "tools" / "make-starter-data")) {
        const std::string ending = entry.path().extension().string();
        if (!entry.is_regular_file() || (ending != ".cpp" && ending != ".h")) continue;
        ++sources;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const std::string& literal : StringLiterals(text)) {
            EXPECT_EQ(catalogue.count(Normal(literal)), 0u)
                << entry.path().filename().string() << " types the catalogue's \"" << literal << "\"";
        }
    }
    EXPECT_GT(sources, 50);
}

}  // namespace
