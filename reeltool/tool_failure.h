#pragma once

#include <string>

namespace vld {

// A job that cannot be done: the one line that says why (exit status 1).
struct Failure {
    std::string line;
};
// A command line that is wrong: what is wrong with it (exit status 2, with the usage).
struct UsageError {
    std::string line;
};

}  // namespace vld
