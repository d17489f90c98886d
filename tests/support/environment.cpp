// Environment variables a test changes (see environment.h).
#include "support/environment.h"

#include <cstdlib>

void ChangedEnvironment::Set(const char* name, const char* value) {
    bool seen = false;
    for (const Before& b : before_) seen = seen || b.name == name;
    // Only the first Set of a name records its value, so a second Set cannot replace the original
    // with the test's own.
    if (!seen) {
        const char* now = std::getenv(name);
        // The flag tells an unset variable from one set to an empty string, since both are stored
        // as "".
        before_.push_back({name, now ? now : "", now != nullptr});
    }
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

ChangedEnvironment::~ChangedEnvironment() {
    for (auto b = before_.rbegin(); b != before_.rend(); ++b) {
        if (b->set) {
            setenv(b->name.c_str(), b->value.c_str(), 1);
        } else {
            unsetenv(b->name.c_str());
        }
    }
}
