/*
 * Answers GET requests by path: configuration, links, sandbox pictures, invitations, and otherwise
 * static files. A file in the operator's data folder goes before the built-in one of the same
 * name. Text passes through WithServerUrl on its way out, so files can name the server without
 * knowing its address.
 */
#include "server/web/Site.h"

#include <fstream>

#include "server/web/Configuration.h"
#include "server/web/Pages.h"
#include "server/web/ShortLinks.h"

namespace orvane::server {
namespace {

using namespace std::string_view_literals;

constexpr std::pair<std::string_view, std::string_view> kBuiltInFiles[] = {
#include "BuiltInFiles.inc"
};

struct FileType {
    std::string_view extension;
    const char* contentType;
    bool isText;
};

// The first match wins, and the empty extension fits every name. It must stay last: it keeps the
// search in StaticFile from running off the end.
constexpr FileType kFileTypes[] = {
    {".html", "text/html; charset=utf-8", true},
    {".css", "text/css", true},
    {".txt", "text/plain; charset=utf-8", true},
    {".xml", "application/xml", true},
    {".json", "application/json", true},
    {".svg", "image/svg+xml", true},
    {".png", "image/png", false},
    {".jpg", "image/jpeg", false},
    {"", "application/octet-stream", false},
};

std::optional<std::string> BuiltInFile(std::string_view name) {
    for (const auto& [builtIn, bytes] : kBuiltInFiles) {
        if (builtIn == name) return std::string(bytes);
    }
    return std::nullopt;
}

std::optional<std::string> OperatorFile(const std::filesystem::path& path) {
    std::error_code ignored;
    // The error code overload reports a missing or unreadable path as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

/// Whether `name` stays inside the static folder and is not hidden.
bool IsServable(std::string_view name) {
    // Checks one segment, then calls itself on the rest: "img/logo.png" is tested as "img" and
    // "logo.png". The dot rule applies to each segment, so "a/../b" fails at its second.
    const size_t slash = name.find('/');
    return IsIdentifier(name.substr(0, slash)) && !name.starts_with('.') &&
           (slash == name.npos || IsServable(name.substr(slash + 1)));
}

}  // namespace

HttpResponse Site::Get(const std::string& path) const {
    constexpr std::string_view kLinks = "/v1/links/";
    if (path == "/v1/config") return JsonResponse(Configuration());
    if (path.starts_with(kLinks)) {
        const auto link = ExpandLink(*services_.store, path.substr(kLinks.size()));
        // The cast gives both branches one type.
        return JsonResponse(link ? Answer(Json{{"link", *link}}) : link.error());
    }
    if (path.starts_with("/sandbox/") && path.ends_with("/picture")) {
        const auto picture = services_.sandbox.Picture(path);
        return picture ? HttpResponse{200, "image/bmp", *picture} : JsonResponse(picture.error());
    }
    if (path == "/l" || path.starts_with("/l/") || path.starts_with("/invited/"))
        return InvitationPage(path);
    // The bool serves as an offset of 0 or 1, so "/style.css" becomes "style.css".
    return StaticFile(path == "/" ? "index.html" : path.substr(path.starts_with('/')));
}

HttpResponse Site::StaticFile(const std::string& name) const {
    std::optional<std::string> bytes;
    if (IsServable(name)) bytes = OperatorFile(services_.options.dataDir / "static" / name);
    // An unservable name also gets here, but it is only compared with the built-in names and never
    // touches the disk.
    if (!bytes) bytes = BuiltInFile(name);
    if (!bytes) return JsonResponse(Error{ErrorCode::NotFound, "there is no such page"});
    const FileType& type = *std::ranges::find_if(
        kFileTypes, [&](const FileType& t) { return name.ends_with(t.extension); });
    // Only text is searched for the mark; a picture's bytes must go out unchanged.
    return {200, type.contentType,
            type.isText ? WithServerUrl(std::move(*bytes)) : std::move(*bytes)};
}

size_t ConfiguredBoardLength(const std::filesystem::path& dataDir) {
    // The built-in config.json must exist and parse, since nothing here checks for it.
    Json values = Json::parse(*BuiltInFile("config.json"));
    const auto text = OperatorFile(dataDir / "config.json");
    // A malformed operator's file is passed over here and the defaults stand, whereas
    // Configuration fails on it.
    if (const auto overrides = text ? ParseObject(*text) : std::nullopt)
        values.merge_patch(*overrides);
    const Json length = values.value("MaxLeaderboardPlayers", Json());
    // Only a positive integer counts: "50", 50.5 and -1 all give 0, as does an override of null,
    // which removes the key.
    return length.is_number_integer() && length > 0 ? length.get<size_t>() : 0;
}

Answer Site::Configuration() const {
    Json values = Json::parse(WithServerUrl(*BuiltInFile("config.json")));
    const auto path = services_.options.dataDir / "config.json";
    const auto text = OperatorFile(path);
    if (!text) return values;
    // Failing leaves each game with the values that it last fetched, which the defaults would undo.
    const auto overrides = ParseObject(WithServerUrl(*text));
    if (!overrides) {
        LogError(path.string() + " holds no JSON object, so the games are sent no configuration");
        return Unavailable("the configuration is malformed");
    }
    // A merge patch, so the operator's file need hold only the values that differ; null removes a
    // default.
    values.merge_patch(*overrides);
    return values;
}

HttpResponse Site::InvitationPage(const std::string& path) const {
    // The link found is not used: the lookup only tells a dead code, which gets an error page,
    // from a live one. A bare "/l" or "/l/" and the "/invited/" paths skip it.
    if (path.starts_with("/l/") && path != "/l/") {
        if (const auto link = ExpandLink(*services_.store, path.substr(3)); !link)
            return ErrorPage(link.error());
    }
    return StaticFile("invitation.html");
}

std::string Site::WithServerUrl(std::string text) const {
    constexpr std::string_view kMark = "{{server}}";
    const std::string& url = services_.options.publicUrl;
    // The search resumes behind the inserted address, so it would end even if that address held
    // the mark itself.
    for (size_t at = text.find(kMark); at != text.npos; at = text.find(kMark, at + url.size())) {
        text.replace(at, kMark.size(), url);
    }
    return text;
}

}  // namespace orvane::server
