#pragma once

#include <filesystem>

#include "server/base/Result.h"

namespace orvane::server {

enum class Access { Read, Write, Delete };

/// Who may do what to which document.
class AccessRules {
public:
    /// The administrators are the accounts whose ids the operator lists in `adminsFile`.
    explicit AccessRules(std::filesystem::path adminsFile) : adminsFile_(std::move(adminsFile)) {}

    /// `accountId` is empty for somebody who is signed out. Only a deletion may block.
    Status Check(const std::string& accountId, Access access, const std::string& path) const;

    bool IsAdministrator(const std::string& accountId) const;

private:
    std::filesystem::path adminsFile_;
};

}  // namespace orvane::server
