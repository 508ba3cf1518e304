#pragma once

#include <filesystem>
#include <string>

namespace orvane::test {

/// A fresh folder that goes, with all in it, when this does.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);
/// Makes the folders on the way too.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace orvane::test
