/*
 * Makes a randomly named folder, writes test files below it and deletes the whole tree on
 * destruction.
 */
#include "support/temp_folder.h"

#include <fstream>
#include <random>

TempFolder::TempFolder() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("kelvane-test-" + std::to_string(rd()));
        // False means a folder of that name already exists, so another number is tried; other
        // errors throw.
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempFolder::write(const std::string& relative, const std::string& bytes) const {
    auto full = path_ / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return full;
}
