#pragma once

#include <QStringList>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

/// Lets a QString be written into a Json. Reading goes through json::AsText or JsonReader.
template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(ordered_json& json, const QString& text) { json = text.toStdString(); }
};

namespace orvane {

/// Keys keep their order, which saves and messages rely on. Its own accessors throw on a wrong
/// type, so whatever comes from a file, a peer or the server is read with the functions below.
using Json = nlohmann::ordered_json;

namespace json {

/// None for malformed or absurdly nested text.
std::optional<Json> Parse(const QString& text);
std::optional<Json> ParseUtf8(QByteArrayView bytes);
QString Dump(const Json& value);
QByteArray DumpUtf8(const Json& value);

/// The entry of a map; null when it is absent or `map` is no map.
const Json& Field(const Json& map, std::string_view key);

/// A text as it is; a number or a boolean in its text form.
std::optional<QString> AsText(const Json& value);
/// A whole number, or its decimal text.
std::optional<int> AsInt(const Json& value);
std::optional<qint64> AsInt64(const Json& value);
/// A finite number, or its decimal text.
std::optional<double> AsDouble(const Json& value);
/// A boolean, 0 or 1, or "true" or "false" in any case.
std::optional<bool> AsBool(const Json& value);

/// Numbers are saved and sent as decimal text.
Json Decimal(qint64 number);
Json Decimals(const QList<int>& numbers);

}  // namespace json

/// Turns an untrusted map into typed values or says no. A required entry that is absent, of the
/// wrong type or out of range gives a harmless value and clears Ok(), so read all, then ask once:
///
///     JsonReader in(data);
///     Seat seat{.index = in.Int("i", 0, 3), .name = in.Text("N")};
///     if (!in.Ok()) return std::nullopt;
///
/// The ...Or forms are for optional entries: absent gives the fallback, malformed still fails.
class JsonReader {
public:
    explicit JsonReader(const Json& map) : map_(map), ok_(map.is_object()) {}
    explicit JsonReader(Json&&) = delete;

    bool Ok() const { return ok_; }
    void Fail() { ok_ = false; }
    bool Has(std::string_view key) const { return !json::Field(map_, key).is_null(); }

    QString Text(std::string_view key);
    /// At most `longest` UTF-16 units of the text, as a text field of that maximum length keeps,
    /// never half of a pair, and without control characters or changes of direction. Whatever
    /// other people send is read so, to the limit of the field in which the game lets them type
    /// it.
    QString Text(std::string_view key, qsizetype longest);
    int Int(std::string_view key, int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max());
    qint64 Int64(std::string_view key);
    double Double(std::string_view key);
    bool Bool(std::string_view key);
    const Json& Map(std::string_view key);
    const Json& List(std::string_view key);
    QStringList Texts(std::string_view key);
    QList<int> Ints(std::string_view key);

    QString TextOr(std::string_view key, const QString& fallback = {}) {
        return Has(key) ? Text(key) : fallback;
    }
    int IntOr(std::string_view key, int fallback) { return Has(key) ? Int(key) : fallback; }
    double DoubleOr(std::string_view key, double fallback) {
        return Has(key) ? Double(key) : fallback;
    }
    bool BoolOr(std::string_view key, bool fallback) { return Has(key) ? Bool(key) : fallback; }

private:
    template <class T>
    T Require(const std::optional<T>& value) {
        ok_ = ok_ && value.has_value();
        return value.value_or(T{});
    }

    const Json& map_;
    bool ok_;
};

}  // namespace orvane
