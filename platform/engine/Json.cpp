/*
 * Reads and writes JSON without exceptions for bad input. The functions in json turn single values
 * into optionals, all scalars going through their text form, so that 5 and "5" read alike.
 * JsonReader builds on them: it replaces a missing or wrong entry with a default and remembers the
 * failure until the caller asks Ok().
 */
#include "platform/engine/Json.h"

#include <cmath>

namespace orvane {
namespace json {
namespace {

/// Copying and writing a value recurse, so depth is what could exhaust the stack.
bool IsNestedTooDeeply(QByteArrayView bytes) {
    // Counts open brackets outside quoted text in one pass, before the parser builds anything: 64
    // levels pass, the 65th opening bracket is refused. Unbalanced brackets are left for the
    // parser to reject.
    constexpr int kDeepestNesting = 64;
    int depth = 0;
    bool inText = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == '"') {
            inText = !inText;
        } else if (inText) {
            // Skips the escaped character, so that \" does not end the text.
            if (byte == '\\') ++i;
        } else if (byte == '[' || byte == '{') {
            if (++depth > kDeepestNesting) return true;
        } else if (byte == ']' || byte == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> Parse(const QString& text) { return ParseUtf8(text.toUtf8()); }

std::optional<Json> ParseUtf8(QByteArrayView bytes) {
    if (IsNestedTooDeeply(bytes)) return std::nullopt;
    Json value = Json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

QString Dump(const Json& value) { return QString::fromUtf8(DumpUtf8(value)); }

QByteArray DumpUtf8(const Json& value) {
    // Writes everything on one line. Invalid UTF-8 inside a string becomes the replacement
    // character, where the default handler would throw.
    return QByteArray::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

const Json& Field(const Json& map, std::string_view key) {
    static const Json kAbsent;
    const auto entry = map.find(std::string(key));
    // On a value that is no map, find gives end() too. The result refers into the map or to the
    // static null, so it must not outlive the map.
    return entry == map.end() ? kAbsent : *entry;
}

std::optional<QString> AsText(const Json& value) {
    if (value.is_string()) return QString::fromStdString(value.get_ref<const std::string&>());
    if (value.is_number() || value.is_boolean()) return Dump(value);
    return std::nullopt;
}

std::optional<int> AsInt(const Json& value) {
    const auto number = AsInt64(value);
    // 3000000000 is a valid qint64 but does not fit an int, so it gives none instead of wrapping.
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<qint64> AsInt64(const Json& value) {
    bool ok = false;
    // Null, lists and maps have no text form and become "", which fails to convert. So does 3.0,
    // whose text is "3.0".
    const qint64 number = AsText(value).value_or("").toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<double> AsDouble(const Json& value) {
    bool ok = false;
    const double number = AsText(value).value_or("").toDouble(&ok);
    // The texts "inf" and "nan" convert successfully, hence the second check.
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<bool> AsBool(const Json& value) {
    const QString text = AsText(value).value_or("").toLower();
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

// The result is a JSON string, not a number: 5 becomes "5", which AsInt and AsInt64 read back.
Json Decimal(qint64 number) { return std::to_string(number); }

Json Decimals(const QList<int>& numbers) {
    Json list = Json::array();
    for (const int number : numbers) list.push_back(Decimal(number));
    return list;
}

}  // namespace json

QString JsonReader::Text(std::string_view key) {
    return Require(json::AsText(json::Field(map_, key)));
}

namespace {

/// Controls of the terminal and of the text's direction, which would beep, hide the rest or turn
/// it round wherever it is shown: in a sentence of the game, in a list, in the desktop's notices.
bool IsUnshown(QChar c) {
    // Line breaks and tabs count as controls and go as well. The zero-width joiner is not listed,
    // so joined emoji stay whole.
    const char16_t unit = c.unicode();
    return c.category() == QChar::Other_Control || unit == u'\u061C' || unit == u'\u200E' ||
           unit == u'\u200F' || (unit >= u'\u202A' && unit <= u'\u202E') ||
           (unit >= u'\u2066' && unit <= u'\u2069');
}

}  // namespace

QString JsonReader::Text(std::string_view key, qsizetype longest) {
    QString text = Text(key);
    // Removal comes before the cut, so that removed characters do not use up the length.
    text.removeIf(IsUnshown);
    if (text.size() <= longest) return text;
    text.truncate(longest);
    // With longest 3, "ab" and an emoji of two units are cut in the middle of the pair; dropping
    // the lone half leaves "ab".
    if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
    return text;
}

int JsonReader::Int(std::string_view key, int min, int max) {
    // An absent entry reads as 0 here. If the range is 1 to 3, that falls through to the end and
    // gives 1, so the result lies within the range even on failure.
    const int number = Require(json::AsInt(json::Field(map_, key)));
    if (number >= min && number <= max) return number;
    Fail();
    return min;
}

qint64 JsonReader::Int64(std::string_view key) {
    return Require(json::AsInt64(json::Field(map_, key)));
}

double JsonReader::Double(std::string_view key) {
    return Require(json::AsDouble(json::Field(map_, key)));
}

bool JsonReader::Bool(std::string_view key) {
    return Require(json::AsBool(json::Field(map_, key)));
}

const Json& JsonReader::Map(std::string_view key) {
    // Static, because the caller gets a reference. A second JsonReader on this empty map starts
    // with Ok() true, so a failure here shows in the outer reader only.
    static const Json kEmpty = Json::object();
    const Json& value = json::Field(map_, key);
    if (value.is_object()) return value;
    Fail();
    return kEmpty;
}

const Json& JsonReader::List(std::string_view key) {
    static const Json kEmpty = Json::array();
    const Json& value = json::Field(map_, key);
    if (value.is_array()) return value;
    Fail();
    return kEmpty;
}

QStringList JsonReader::Texts(std::string_view key) {
    QStringList texts;
    // A bad entry fails the reader but still adds an empty text, so the other entries keep their
    // positions.
    for (const Json& entry : List(key)) texts.append(Require(json::AsText(entry)));
    return texts;
}

QList<int> JsonReader::Ints(std::string_view key) {
    QList<int> numbers;
    for (const Json& entry : List(key)) numbers.append(Require(json::AsInt(entry)));
    return numbers;
}

}  // namespace orvane
