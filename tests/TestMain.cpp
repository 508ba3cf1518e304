// The main of every test program: GoogleTest's, which also answers --version as every program does.

#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>

#include "Version.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") != 0) continue;
        const char* slash = std::strrchr(argv[0], '/');
        std::printf("%s %s\n", slash ? slash + 1 : argv[0], ORVANE_VERSION);
        return 0;
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
