#pragma once
// The ways a text data file (a room file, an event file) gets damaged, each as a change of its
// bytes: cut short, emptied, zeroed, randomised, every number made 99999999999.
#include <cctype>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

struct TextDamage {
    const char* what;
    std::string (*damage)(const std::string& bytes);
};

inline std::vector<TextDamage> TextDamages() {
    return {
        {"cut short", [](const std::string& b) { return b.substr(0, b.size() * 3 / 5); }},
        {"emptied", [](const std::string&) { return std::string(); }},
        {"zeroed", [](const std::string& b) { return std::string(b.size(), '\0'); }},
        {"randomised",
         [](const std::string& b) {
             std::mt19937 random(20260117);
             std::string out(b.size(), '\0');
             for (char& c : out) c = static_cast<char>(random() & 0xFF);
             return out;
         }},
        {"every number 99999999999",
         [](const std::string& b) {
             std::string out;
             for (std::size_t i = 0; i < b.size(); ++i) {
                 if (!std::isdigit(static_cast<unsigned char>(b[i]))) {
                     out += b[i];
                     continue;
                 }
                 while (i + 1 < b.size() && std::isdigit(static_cast<unsigned char>(b[i + 1]))) ++i;
                 out += "99999999999";
             }
             return out;
         }},
    };
}
