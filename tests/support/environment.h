#pragma once
// Environment variables a test changes, given back as they were when it ends.
#include <string>
#include <vector>

class ChangedEnvironment {
public:
    ChangedEnvironment() = default;
    ~ChangedEnvironment();
    ChangedEnvironment(const ChangedEnvironment&) = delete;
    ChangedEnvironment& operator=(const ChangedEnvironment&) = delete;
    // Sets the variable to value, or unsets it for nullptr; what it held first comes back at the end.
    void Set(const char* name, const char* value);

private:
    struct Before {
        std::string name, value;
        bool set;
    };
    std::vector<Before> before_;
};
