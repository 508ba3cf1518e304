#include "server/documents/Documents.h"

#include "server/documents/Boards.h"

namespace orvane::server {
namespace {

constexpr size_t kMostDocumentBytes = 256 << 10;
/// How long the members of a room that nobody touches have to come back for their result.
constexpr Millis kRoomLifetime = ToMillis(std::chrono::days(7));

void MergeInto(Json& target, const Json& source) {
    for (const auto& [key, value] : source.items()) {
        Json& old = target[key];
        if (old.is_object() && value.is_object()) {
            MergeInto(old, value);
        } else {
            old = value;
        }
    }
}

bool IsRoom(const std::string& path) {
    return path.starts_with("public_rooms/") && path != "public_rooms/rooms_lobby";
}

}  // namespace

Json Snapshot::ToJson() const {
    Json json = {{"version", record.version}, {"path", path}, {"exists", record.Exists()}};
    if (record.Exists()) json["data"] = Json::parse(record.value);
    return json;
}

Result<Snapshot> Documents::Get(const std::string& accountId, const std::string& path) {
    if (const Status allowed = rules_.Check(accountId, Access::Read, path); !allowed)
        return allowed.error();
    auto record = store_.Read(Key(path));
    if (!record) return record.error();
    return Snapshot{path, std::move(*record)};
}

Result<Committed> Documents::Apply(const std::string& accountId, const Commit& commit) {
    std::vector<std::string> keys;
    for (const auto& [path, version] : commit.readVersions) {
        if (const Status allowed = rules_.Check(accountId, Access::Read, path); !allowed)
            return allowed.error();
        keys.push_back(Key(path));
    }
    for (const Commit::Write& write : commit.writes) {
        const Access access =
            write.kind == Commit::Write::Kind::Delete ? Access::Delete : Access::Write;
        if (const Status allowed = rules_.Check(accountId, access, write.path); !allowed)
            return allowed.error();
        keys.push_back(Key(write.path));
    }

    // Only an administrator's write may take others off a board; everybody else's counts for the
    // writer's own entry.
    const std::string writer = rules_.IsAdministrator(accountId) ? "" : accountId;
    Committed committed;
    const Status done = store_.Transact(std::move(keys), [&](Transaction& records) -> Status {
        for (const auto& [path, version] : commit.readVersions) {
            if (records.Get(Key(path)).version != version)
                return Error{ErrorCode::Conflict, path + " has changed"};
        }
        std::map<std::string, int64_t> before;
        for (const Commit::Write& write : commit.writes) {
            before.try_emplace(write.path, records.Get(Key(write.path)).version);
            if (const Status applied = Apply(write, writer, records); !applied) return applied;
        }
        for (const auto& [path, version] : before) {
            const Record& now = records.Get(Key(path));
            committed.versions[path] = now.version;
            if (now.version != version) committed.changed.push_back({path, now});
        }
        return Ok{};
    });
    if (!done) return done.error();
    return committed;
}

/// `writer` is empty for an administrator.
Status Documents::Apply(const Commit::Write& write, const std::string& writer,
                        Transaction& records) const {
    const std::string key = Key(write.path);
    if (write.kind == Commit::Write::Kind::Delete) {
        records.Erase(key);
        return Ok{};
    }
    const Record& old = records.Get(key);
    const Json oldData = old.Exists() ? Json::parse(old.value) : Json::object();
    Json data = write.kind == Commit::Write::Kind::Merge ? oldData : Json::object();
    MergeInto(data, write.data);
    if (boards::IsBoard(write.path.substr(0, write.path.find('/')))) {
        const size_t length = boards::LengthFor(boardLength_());
        data = writer.empty() ? boards::Cut(std::move(data), length)
                              : boards::Written(writer, oldData, data, length);
    }
    std::string text = Dump(data);
    if (text.size() > kMostDocumentBytes)
        return Error{ErrorCode::TooLarge, write.path + " would be over 256 KiB"};
    records.Put(key, std::move(text), IsRoom(write.path) ? clock_.Now() + kRoomLifetime : 0);
    return Ok{};
}

}  // namespace orvane::server
