/*
 * Converts accounts and sign-in credentials between their structs and JSON. ToJson writes the same
 * keys that FromJson reads, so a stored account is restored by the code that reads the server's
 * answers.
 */
#include "platform/cloud/Account.h"

namespace orvane {

std::optional<Account> Account::FromJson(const Json& data) {
    JsonReader in(data);
    Account account{.id = in.Text("id"),
                    .email = in.TextOr("email"),
                    .displayName = in.TextOr("name"),
                    .createdAt = in.Int64("createdAt"),
                    .anonymous = in.BoolOr("anonymous", false)};
    for (const auto& [provider, id] : in.Map("providers").items()) {
        // A provider whose id is not text keeps its key with an empty id.
        account.providers[QString::fromStdString(provider)] = json::AsText(id).value_or("");
    }
    // An account without an id never gets out of here.
    if (!in.Ok() || account.id.isEmpty()) return std::nullopt;
    return account;
}

Json Account::ToJson() const {
    Json ids = Json::object();
    for (const auto& [provider, id] : providers.asKeyValueRange()) ids[provider.toStdString()] = id;
    return {{"id", id},
            {"email", email},
            {"name", displayName},
            {"createdAt", createdAt},
            {"anonymous", anonymous},
            {"providers", ids}};
}

Json Credential::ToJson() const {
    Json data{{"provider", provider}, {"accessToken", token}};
    // Facebook credentials carry no nonce, so their JSON has no such key.
    if (!nonce.isEmpty()) data["nonce"] = nonce;
    return data;
}

}  // namespace orvane
