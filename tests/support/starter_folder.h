#pragma once
// The generated starter folder, written once per test program by the first test that asks for
// it and removed when the program ends. A header alone: only the tools tests link the
// generator. What a test adds or changes there besides the save folder, every later test of
// the program sees, so the tests leave the generated files as they are.
#include <filesystem>
#include <string>

#include "make-starter-data/starter_data.h"
#include "support/temp_folder.h"

// The folder `Write` makes (the whole starter folder unless told: WriteStarterInterface gives
// the interface alone), as "game" below a temporary folder; empty when writing it failed.
template <bool (*Write)(const std::string&) = WriteStarterData>
const std::filesystem::path& StarterFolder() {
    static const TempFolder generated;
    static const std::filesystem::path game =
        Write((generated.path() / "game").string()) ? generated.path() / "game" : std::filesystem::path();
    return game;
}

// The whole starter folder with its save folder emptied, as a new player's folder starts.
inline const std::filesystem::path& StarterFolderWithoutSaves() {
    const std::filesystem::path& game = StarterFolder();
    if (!game.empty()) {
        std::filesystem::remove_all(game / "save");
        std::filesystem::create_directories(game / "save");
    }
    return game;
}
