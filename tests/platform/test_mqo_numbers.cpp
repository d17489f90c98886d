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

const char* const kOddSpellings[] = {
    "0", "-0", "0.0", "-0.0000", "1", "-1", "12.5", "007.25", "0.1", "0.2", "0.3", "3.4028235",
    "16777217", "16777216.5", "9007199254740993", "123456789012345", "1234567890123456",
    "0.0000001", "0.00000001", "-0.0000001", "99999999.9999999", "999999999999999", "1.", ".5",
    "-.5", "+1", "1e3", "1E-3", "0x10", "inf", "-nan", "1e39", "-1e39", "1e-46", "", "-", ".",
    "1.2.3", "--1", "1-", "12a", " 1", "1 ", "3,5", "\xef\xbc\x91", "00000000000000000001.5",
    "4294967296", "-2147483649"};

// Decimals near the midpoints between neighbouring floats, where a double rounding would
// show, with 4 to 7 digits after the point and up to 15 in all.
void AddMidpointDecimals(std::vector<std::string>& texts, int pairs) {
    std::uint32_t seed = 2024u;
    auto next = [&] { seed = seed * 1664525u + 1013904223u; return seed; };
    char buffer[64];
    for (int n = 0; n < pairs; ++n) {
        const float f = static_cast<float>(next() % 20000000u) / 1000.0f - 10000.0f;
        const double mid = (static_cast<double>(f) + std::nextafter(f, 1e30f)) / 2.0;
        const int after = 4 + static_cast<int>(next() % 4);
        std::snprintf(buffer, sizeof buffer, "%.*f", after, n % 2 == 0 ? mid : static_cast<double>(f));
        texts.push_back(buffer);
        std::snprintf(buffer, sizeof buffer, "%u.%0*u", next() % 100000000u, after, next() % 10000000u);
        texts.push_back(buffer);
    }
}

TEST(MqoNumbers, PlainAndOddSpellingsReadAsTheLibraryReadsThem) {
    std::vector<std::string> texts(std::begin(kOddSpellings), std::end(kOddSpellings));
    AddMidpointDecimals(texts, 200000);
    EXPECT_EQ(NumberDifferences(texts), 0);
}

// A vertex's coordinates are read where they stand in the text: each is the number its token
// gives, whatever ends the token (white space, a brace, a quote), and a file with a token
// that is not a number is refused.
TEST(MqoNumbers, VertexCoordinatesAreTheNumbersOfTheirTokens) {
    std::vector<std::string> texts;
    for (const char* t : kOddSpellings)
        if (std::strpbrk(t, " ") == nullptr && *t != '\0') texts.push_back(t);
    AddMidpointDecimals(texts, 3000);
    const std::string head = "Metasequoia Document\nFormat Text Ver 1.0\nObject \"o\" {\n\tdepth 0\n";
    auto object = [&](const std::string& vertexLines, std::size_t count, const char* close = "\t}\n") {
        std::string faces;
        for (std::size_t v = 0; v < count; ++v) faces += "\t\t3 V(" + std::to_string(v) + " 0 0)\n";
        return head + "\tvertex " + std::to_string(count) + " {\n" + vertexLines + close + "\tface " +
               std::to_string(count) + " {\n" + faces + "\t}\n}\nEof\n";
    };
    std::string numbers;
    std::vector<std::string> accepted;
    std::vector<float> expected;
    for (std::size_t n = 0; n < texts.size(); ++n) {
        const std::string& t = texts[n];
        float value;
        if (LibraryNumber(t, value)) {
            const char* const ends[] = {" ", "\t", "\r\n"};
            numbers += "\t\t" + t + ends[n % 3] + t + " " + t + "\n";
            accepted.push_back(t);
            expected.push_back(value);
            continue;
        }
        ModelData refused;
        EXPECT_FALSE(ParseMqoText(object("\t\t" + t + " 0 0\n\t\t0 0 0\n", 2), refused)) << t;
    }
    // The last vertex's last coordinate ended by the chunk's brace.
    numbers += "\t\t1.5 -2 0.25}";
    expected.push_back(1.5f);
    ModelData model;
    ASSERT_TRUE(ParseMqoText(object(numbers, expected.size(), "\n"), model));
    ASSERT_EQ(model.meshes.size(), 1u);
    ASSERT_GE(model.meshes[0].positions.size(), expected.size());
    int differ = 0;
    for (std::size_t v = 0; v + 1 < expected.size(); ++v) {
        const Vec3 p = model.meshes[0].positions[v];
        for (const float got : {p.x, p.y, p.z})
            if (std::memcmp(&got, &expected[v], sizeof got) != 0 && ++differ <= 5)
                ADD_FAILURE() << accepted[v] << ": " << got << " against " << expected[v];
    }
    const Vec3 last = model.meshes[0].positions[expected.size() - 1];
    EXPECT_TRUE(last.x == 1.5f && last.y == -2.0f && last.z == 0.25f);
    EXPECT_EQ(differ, 0);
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
