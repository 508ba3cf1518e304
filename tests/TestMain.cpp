// The main of every test program: GoogleTest's, which also answers --version as every program does.

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Version.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") != 0) continue;
        const char* slash = std::strrchr(argv[0], '/');
        std::printf("%s %s\n", slash ? slash + 1 : argv[0], ORVANE_VERSION);
        return 0;
    }
    // Every game that a test starts, in its process or as a device, then checks that each change
    // of the saved data was marked: a change that was not would never be saved.
    ::setenv("ORVANE_SAVE_CHECK", "1", 0);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
