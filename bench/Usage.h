#pragma once

// The benchmarks take no options of their own, but answer --help and --version as every program
// does, before they start anything.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Version.h"

namespace orvane::bench {

/// Ends the program after the usage for -h or --help, or the name and version for --version.
inline void AnswerUsage(int argc, char** argv, const char* arguments, const char* description) {
    const char* slash = std::strrchr(argv[0], '/');
    const char* name = slash ? slash + 1 : argv[0];
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "-h") || !std::strcmp(argv[i], "--help")) {
            std::printf("Usage: %s%s\n%s\n", name, arguments, description);
            std::exit(0);
        }
        if (!std::strcmp(argv[i], "--version")) {
            std::printf("%s %s\n", name, ORVANE_VERSION);
            std::exit(0);
        }
    }
}

}  // namespace orvane::bench
