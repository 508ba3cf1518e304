/*
 * Makes a uniquely named folder under the system's temporary path and deletes it again, and reads
 * and writes whole files as bytes.
 */
#include "tests/support/TempDir.h"

#include <fstream>
#include <sstream>

namespace orvane::test {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "orvane-test-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    // mkdtemp has filled in the X's in place, so this is the real name.
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace orvane::test
