#include "server/external/Postgres.h"

#include <libpq-fe.h>

#include <algorithm>

namespace orvane::server {
namespace {

class PostgresDatabase final : public Database {
public:
    explicit PostgresDatabase(const std::string& url) {
        // The URL comes last, so that its own settings win.
        const char* keywords[] = {"connect_timeout", "tcp_user_timeout", "client_encoding",
                                  "dbname", nullptr};
        const char* values[] = {"3", "5000", "UTF8", url.c_str(), nullptr};
        connection_ = PQconnectdbParams(keywords, values, 1);
        PQsetNoticeProcessor(
            connection_, [](void*, const char*) {}, nullptr);
        // No call waits for ever, and a node that vanishes does not keep its locks.
        if (PQstatus(connection_) != CONNECTION_OK) return;
        PQclear(
            PQexec(connection_,
                   "SET statement_timeout = '5s'; SET idle_in_transaction_session_timeout = '10s';"
                   "SET default_transaction_isolation = 'read committed'"));
    }

    ~PostgresDatabase() override { PQfinish(connection_); }

    std::optional<Rows> Execute(const std::string& sql,
                                const std::vector<std::string>& parameters) override {
        std::vector<const char*> values;
        for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
        const std::unique_ptr<PGresult, decltype(&PQclear)> result(
            PQexecParams(connection_, sql.c_str(), int(values.size()), nullptr, values.data(),
                         nullptr, nullptr, 0),
            PQclear);
        const ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) return std::nullopt;
        Rows rows(PQntuples(result.get()));
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (int column = 0; column < PQnfields(result.get()); ++column) {
                rows[row].emplace_back(PQgetvalue(result.get(), row, column));
            }
        }
        return rows;
    }

    /// Advisory locks, because a row lock cannot hold a key that has no row yet.
    bool Begin(std::span<const std::string> keys) override {
        return Execute("BEGIN", {}) && std::ranges::all_of(keys, [this](const std::string& key) {
                   return Execute("SELECT pg_advisory_xact_lock(hashtextextended($1, 0))", {key})
                       .has_value();
               });
    }

    /// An engine that shut down left a last message and then the end of the stream: two reads.
    bool IsAlive() override {
        return PQstatus(connection_) == CONNECTION_OK && PQconsumeInput(connection_) &&
               PQconsumeInput(connection_);
    }

    /// Only the first line: the others may quote a record.
    std::string LastError() const override {
        const std::string message = PQerrorMessage(connection_);
        return message.substr(0, message.find('\n'));
    }

private:
    PGconn* connection_;
};

}  // namespace

Result<std::unique_ptr<Store>> OpenPostgresStore(const std::string& url) {
    PQconninfoOption* parsed = PQconninfoParse(url.c_str(), nullptr);
    if (!parsed) return BadRequest("--database must be like postgresql://USER:PASSWORD@HOST/NAME");
    PQconninfoFree(parsed);
    auto store = std::make_unique<Store>(Store::Engine{
        .name = "PostgreSQL",
        .connect = [url] { return std::make_unique<PostgresDatabase>(url); },
        .concurrent = true,
        .keyType = "TEXT COLLATE \"C\"",
    });
    store->Check();
    return store;
}

}  // namespace orvane::server
