// Unpredictable bytes from the system's random source.
#include "platform/kit_random.h"

#include <sys/random.h>

#include <cerrno>

// Repeats getrandom until the buffer is full, since one call may return fewer bytes than asked.
bool SystemRandomBytes(void* out, std::size_t count) {
    auto* at = static_cast<unsigned char*>(out);
    while (count > 0) {
        const ssize_t got = getrandom(at, count, 0);
        if (got < 0 && errno == EINTR) continue;
        // On failure, bytes from earlier rounds stay in the buffer.
        if (got <= 0) return false;
        at += got;
        count -= static_cast<std::size_t>(got);
    }
    return true;
}
