#include "support/fixtures.h"

#include <cmath>
#include <cstdint>

std::string RelativeGamePath(std::string gamePath) {
    for (char& c : gamePath) {
        if (c == '\\') c = '/';
    }
    return gamePath.rfind("./", 0) == 0 ? gamePath.substr(2) : gamePath;
}

std::string MakeToneWav(int samples, int rate, int amplitude, double step) {
    auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    std::string data;
    for (int i = 0; i < samples; ++i) {
        const auto s = static_cast<std::int16_t>(amplitude * std::sin(i * step));
        data += u16(static_cast<std::uint16_t>(s));
    }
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
