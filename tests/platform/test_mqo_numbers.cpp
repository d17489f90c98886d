// The .mqo reader's numbers are the ones the library readers give, bit for bit: its own work
// on plain decimals is compared with std::from_chars and the C readers behind it.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/internal/mqo_faces.h"

namespace {

using namespace kit_internal;

// The library's way: from_chars for what it takes whole, else strtof / strtol on a copy.
bool LibraryNumber(const std::string& t, float& out) {
    if (t.empty()) return false;
    float v;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec == std::errc() && ptr == t.data() + t.size()) {
        out = v;
        return std::isfinite(out);
    }
    char* end = nullptr;
    out = std::strtof(t.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}
bool LibraryInteger(const std::string& t, long& out) {
    if (t.empty()) return false;
    long v;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v, 10);
    if (ec == std::errc() && ptr == t.data() + t.size()) {
        out = v;
        return true;
    }
    char* end = nullptr;
    out = std::strtol(t.c_str(), &end, 10);
    return end && *end == '\0';
}

int NumberDifferences(const std::vector<std::string>& texts) {
    int differ = 0;
    for (const std::string& t : texts) {
        float a = 7.0f, b = 7.0f;
        const bool okA = ParseMqoNumber(t, a), okB = LibraryNumber(t, b);
        if (okA != okB || (okA && std::memcmp(&a, &b, sizeof a) != 0)) {
            if (++differ <= 5) ADD_FAILURE() << "\"" << t << "\": " << a << " against " << b;
        }
    }
    return differ;
}

TEST(MqoNumbers, PlainAndOddSpellingsReadAsTheLibraryReadsThem) {
    std::vector<std::string> texts = {
        "0", "-0", "0.0", "-0.0000", "1", "-1", "12.5", "007.25", "0.1", "0.2", "0.3", "3.4028235",
        "16777217", "16777216.5", "9007199254740993", "123456789012345", "1234567890123456",
        "0.0000001", "0.00000001", "-0.0000001", "99999999.9999999", "999999999999999", "1.", ".5",
        "-.5", "+1", "1e3", "1E-3", "0x10", "inf", "-nan", "1e39", "-1e39", "1e-46", "", "-", ".",
        "1.2.3", "--1", "1-", "12a", " 1", "1 ", "3,5", "\xef\xbc\x91", "00000000000000000001.5",
        "4294967296", "-2147483649"};
    // Decimals near the midpoints between neighbouring floats, where a double rounding
    // would show, with 4 to 7 digits after the point and up to 15 in all.
    std::uint32_t seed = 2024u;
    auto next = [&] { seed = seed * 1664525u + 1013904223u; return seed; };
    char buffer[64];
    for (int n = 0; n < 200000; ++n) {
        const float f = static_cast<float>(next() % 20000000u) / 1000.0f - 10000.0f;
        const double mid = (static_cast<double>(f) + std::nextafter(f, 1e30f)) / 2.0;
        const int after = 4 + static_cast<int>(next() % 4);
        std::snprintf(buffer, sizeof buffer, "%.*f", after, n % 2 == 0 ? mid : static_cast<double>(f));
        texts.push_back(buffer);
        std::snprintf(buffer, sizeof buffer, "%u.%0*u", next() % 100000000u, after, next() % 10000000u);
        texts.push_back(buffer);
    }
    EXPECT_EQ(NumberDifferences(texts), 0);
}

TEST(MqoNumbers, WholeNumbersReadAsTheLibraryReadsThem) {
    const char* const texts[] = {"0", "-0", "7", "-7", "0012", "999999999999999999", "-999999999999999999",
                                 "9223372036854775807", "-9223372036854775808", "9223372036854775808",
                                 "99999999999999999999", "+5", "5x", "-", "", "1.0", " 3", "0x1f"};
    for (const char* t : texts) {
        long a = 3, b = 3;
        const bool okA = ParseMqoInteger(t, a), okB = LibraryInteger(t, b);
        EXPECT_EQ(okA, okB) << t;
        if (okA && okB) {
            EXPECT_EQ(a, b) << t;
        }
    }
}

}  // namespace
