#include "server/documents/AccessRules.h"

#include <algorithm>
#include <fstream>

#include "server/base/Fields.h"
#include "server/documents/Boards.h"

namespace orvane::server {
Status AccessRules::Check(const std::string& accountId, Access access,
                          const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string collection = path.substr(0, slash);
    const std::string id = slash == path.npos ? "" : path.substr(slash + 1);
    if (!IsIdentifier(id)) return BadRequest("a path is COLLECTION/ID");

    const bool isBoard = boards::IsBoard(collection);
    if (isBoard && access == Access::Read) return Ok{};
    if (accountId.empty()) return Error{ErrorCode::Unauthenticated, "sign in first"};
    if (isBoard && (access == Access::Write || IsAdministrator(accountId))) return Ok{};
    if ((collection == "users" || collection == "devices") && id == accountId) return Ok{};
    if (collection == "public_rooms") return Ok{};
    return Error{ErrorCode::Forbidden, "this account may not do that to " + path};
}

bool AccessRules::IsAdministrator(const std::string& accountId) const {
    std::ifstream file(adminsFile_);
    for (std::string id; file >> id;) {
        if (id == accountId) return true;
    }
    return false;
}

}  // namespace orvane::server
