#pragma once

#include <gmock/gmock.h>

#include "tests/support/AccountSteps.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/WireClient.h"

/// What the tests of the boards share: a calendar, and a way into the documents.
namespace orvane::test {

/// A minute past noon on Wednesday 6 March 2024.
inline constexpr auto kMidweek =
    std::chrono::sys_days(std::chrono::March / 6 / 2024) + std::chrono::minutes(12 * 60 + 1);
inline const std::string kToday = "20240306", kThisWeek = "202410";

inline Json Entry(const std::string& uid, const std::string& name, const Json& wins) {
    const Json profile{{"N", name}, {"A", {{"I", "0"}, {"T", "0"}}}, {"F", ""}, {"f", "0"}};
    return {{"I", uid}, {"P", profile}, {"W", wins}};
}

inline std::string AccountIdOf(const ServerProcess& server, const std::string& email) {
    const wire::Json credentials{{"email", email}, {"password", kTestPassword}};
    return wire::Post(server.Url(), "accounts/sign-in", credentials).at("account").at("id");
}

/// As an administrator, since anybody else's write counts for their own entry alone.
inline void WriteBoard(ServerProcess& server, const std::string& path, const Json& players) {
    wire::Socket socket(server.Url());
    const wire::Json administrator = wire::Post(server.Url(), "accounts/anonymous");
    server.MakeAdministrator(administrator.at("account").at("id"));
    socket.Call("auth", {{"token", administrator.at("token")}});
    const wire::Json write{{"path", path}, {"set", {{"players", wire::Json(players)}}}};
    ASSERT_EQ(
        socket.Call("doc.commit", {{"writes", wire::Json::array({write})}}).value("error", ""), "");
}

/// Such as "Ann:2 Bob:1"; empty for a document that does not exist.
inline std::string Standings(const ServerProcess& server, const std::string& path) {
    const wire::Json snapshot = wire::Socket(server.Url()).Call("doc.get", {{"path", path}});
    std::string standings;
    if (snapshot.at("exists") == false) return standings;
    for (const wire::Json& entry : snapshot.at("data").at("players")) {
        standings += (standings.empty() ? "" : " ") + entry.at("P").value("N", "") + ':' +
                     entry.at("W").dump();
    }
    return standings;
}

}  // namespace orvane::test
