/*
 * Builds small assets in memory as strings or text, so that tests need no binary files beside
 * them: a PNG from fixed bytes, a WAV computed sample by sample, and a stage model as literal
 * text. Nothing here touches the disk; the caller writes the result where the game will look for
 * it.
 */
#include "support/fixtures.h"

#include <cmath>
#include <cstdint>

// Backslashes are turned first, so that a leading ".\" is also recognised as "./". Just one such
// prefix is dropped.
std::string RelativeGamePath(std::string gamePath) {
    for (char& c : gamePath) {
        if (c == '\\') c = '/';
    }
    return gamePath.rfind("./", 0) == 0 ? gamePath.substr(2) : gamePath;
}

std::string MakeSmallPng() {
    static const unsigned char kPng[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x7f, 0xa8, 0x7d, 0x63, 0x00,
        0x00, 0x00, 0x19, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x0c, 0x19,
        0xfe, 0x83, 0x01, 0x03, 0x08, 0x00, 0xa9, 0x06, 0x98, 0x04, 0x00, 0x1b, 0x99, 0x10, 0x71, 0x12, 0x9d,
        0x84, 0x8a, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // The length is passed explicitly because the bytes contain zeros, at which a plain C string
    // would end.
    return std::string(reinterpret_cast<const char*>(kPng), sizeof kPng);
}

// The bytes are put together low byte first, as WAV requires, whatever the host's byte order. The
// amplitude must stay within 32767 for the cast to 16 bits to hold. With the default rate and step
// the tone is about 0.06 * 22050 / 6.283 = 211 Hz.
std::string MakeToneWav(int samples, int rate, int amplitude, double step) {
    auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    std::string data;
    for (int i = 0; i < samples; ++i) {
        const auto s = static_cast<std::int16_t>(amplitude * std::sin(i * step));
        data += u16(static_cast<std::uint16_t>(s));
    }
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36, plus the samples.
    std::string wav = "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVE";
    wav += "fmt " + u32(16) + u16(1) + u16(1) + u32(static_cast<std::uint32_t>(rate)) +
           u32(static_cast<std::uint32_t>(rate * 2)) + u16(2) + u16(16);
    wav += "data" + u32(static_cast<std::uint32_t>(data.size())) + data;
    return wav;
}

const char* const kFloorStageMqo = R"(Metasequoia Document
Format Text Ver 1.0

Material 1 {
	"grey" shader(3) col(0.500 0.500 0.500 1.000) dif(0.800) amb(0.600) emi(0.000) spc(0.000) power(5.00)
}
Object "floor" {
	depth 0
	visible 15
	vertex 4 {
		-5000.0000 0.0000 -5000.0000
		-5000.0000 0.0000 5000.0000
		5000.0000 0.0000 5000.0000
		5000.0000 0.0000 -5000.0000
	}
	face 2 {
		3 V(0 1 2) M(0)
		3 V(0 2 3) M(0)
	}
}
Eof
)";
