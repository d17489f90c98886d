// Number text of the data files.
#include "world/number_text.h"

#include <cstring>

#include "core/frame_state.h"

// Turns a number into fixed-width text digit by digit, widening it to 64 bits first so that
// negating the lowest 32-bit value cannot overflow.
const char* FormatSigned4(std::int32_t value, std::int32_t signMode) {
    const std::int64_t wide = value;
    const std::int64_t magnitude = wide < 0 ? -wide : wide;
    char* out = FormatWorkBuffer.data();
    int n = 0;
    if (signMode != -1) out[n++] = value < 0 ? '-' : '+';
    if (magnitude >= 10000) {
        out[n++] = 'x';
    } else {
        out[n++] = static_cast<char>('0' + magnitude / 1000);
    }
    // The % 10 drops the higher digits: 12345 leaves 3 here, so its text ends as "x345".
    out[n++] = static_cast<char>('0' + magnitude / 100 % 10);
    out[n++] = static_cast<char>('0' + magnitude / 10 % 10);
    out[n++] = static_cast<char>('0' + magnitude % 10);
    out[n] = '\0';
    std::memcpy(FormatResultBuffer.data(), out, static_cast<std::size_t>(n) + 1);
    return FormatResultBuffer.data();
}
