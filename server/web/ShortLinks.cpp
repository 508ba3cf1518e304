/*
 * Stores links under random codes and looks them up again, both under the "link/" prefix.
 */
#include "server/web/ShortLinks.h"

#include "server/base/Crypto.h"
#include "server/base/Fields.h"

namespace orvane::server {

Result<std::string> ShortenLink(Store& store, const std::string& link, Millis now) {
    const std::string code = RandomText(17);
    // A chrono year is the mean one, 365.2425 days.
    const Status stored = store.Write("link/" + code, link, now + ToMillis(std::chrono::years(1)));
    if (!stored) return stored.error();
    return code;
}

Result<std::string> ExpandLink(Store& store, const std::string& code) {
    // A code that is no identifier never becomes part of a store path. A failing store stays
    // distinct from an unknown link.
    const auto record = IsIdentifier(code) ? store.Read("link/" + code) : Record();
    if (!record) return record.error();
    if (!record->Exists()) return Error{ErrorCode::NotFound, "there is no such link"};
    return record->value;
}

}  // namespace orvane::server
