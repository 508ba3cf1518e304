/*
 * Turns the table of preferences into the bytes of a save and back. Writing joins the entries into
 * one plain text, shifts each UTF-16 unit by kScramble and puts the byte count in front; reading
 * undoes these steps in reverse order and gives nothing when a length or a lead byte does not fit.
 * Both directions must change together, or saves already on disk stop loading. Hash works on the
 * plain text, so it does not depend on the scrambling.
 */
#include "foundation/prefs/PrefsFormat.h"

#include <QLocale>
#include <bit>

#include "platform/engine/Log.h"

namespace orvane::prefs_format {
namespace {

// Saves on disk depend on this value.
constexpr char16_t kScramble = 0x25;

// The separators include their spaces, so one backslash before the colons is enough to keep a text
// whole: "a :: b" becomes "a \:: b", in which " :: " no longer occurs.
QString Escape(QString text) { return text.replace("::", "\\::").replace(";;", "\\;;"); }
QString Unescape(QString text) { return text.replace("\\::", "::").replace("\\;;", ";;"); }

PrefValue ReadValue(const QString& text, const QString& code) {
    bool isNumber = false;
    const auto type = static_cast<SystemDataTypes>(code.toInt(&isNumber));
    // toInt gives 0 for a code that is not a number, which would pass for String; -1 matches no
    // case and so reaches the error below.
    switch (isNumber ? type : SystemDataTypes{-1}) {
        case SystemDataTypes::String:
            return text;
        case SystemDataTypes::Boolean:
            return text.compare("True", Qt::CaseInsensitive) == 0;
        case SystemDataTypes::Int32:
            return text.toInt();
        case SystemDataTypes::Single:
            return text.toFloat();
        case SystemDataTypes::Double:
            return text.toDouble();
    }
    Log::Error("Unsupported type: " + code +
               ". A saved value is of a kind that the game does not know, so it is left empty.");
    return std::monostate();
}

/// UTF-8, but of one UTF-16 unit at a time: scrambling makes lone surrogates, which a strict
/// encoder would replace.
void AppendUnit(QByteArray& bytes, char16_t unit) {
    // Each tail byte carries six bits: unit 0x10E becomes 0xC4 0x8E.
    const auto tail = [&](int shift) { bytes += static_cast<char>(0x80 | (unit >> shift & 0x3F)); };
    if (unit < 0x80) {
        bytes += static_cast<char>(unit);
    } else if (unit < 0x800) {
        bytes += static_cast<char>(0xC0 | unit >> 6);
        tail(0);
    } else {
        bytes += static_cast<char>(0xE0 | unit >> 12);
        tail(6);
        tail(0);
    }
}

/// Takes the length prefix off the front.
std::optional<quint64> TakeLength(QByteArrayView& bytes) {
    quint64 length = 0;
    // Seven bits per byte, lowest first, with the high bit set on all but the last: 0xAC 0x02 is
    // 44 + 2 * 128 = 300. A prefix that is cut off or runs past five bytes gives none.
    for (int shift = 0; shift < 35 && !bytes.isEmpty(); shift += 7) {
        const uchar byte = bytes.front();
        bytes = bytes.sliced(1);
        length |= quint64{byte & 0x7FU} << shift;
        if (byte < 0x80) return length;
    }
    return std::nullopt;
}

/// Takes one length-prefixed text off the front.
std::optional<QString> TakeText(QByteArrayView& bytes) {
    const auto length = TakeLength(bytes);
    if (!length || *length > static_cast<quint64>(bytes.size())) return std::nullopt;
    const QByteArrayView text = bytes.first(static_cast<qsizetype>(*length));
    bytes = bytes.sliced(text.size());

    QString plainText;
    for (qsizetype at = 0; at < text.size();) {
        const uchar lead = text[at++];
        const int leadingOnes = std::countl_one(lead);
        const int tails = std::max(leadingOnes - 1, 0);
        // One leading 1 marks a tail byte where a lead is due, and AppendUnit writes no more than
        // two tails. The bounds must be checked before the loop below reads the tails.
        if (leadingOnes == 1 || tails > 2 || at + tails > text.size()) return std::nullopt;
        int unit = lead & (0x7F >> leadingOnes);
        for (int i = 0; i < tails; ++i) unit = unit << 6 | (text[at++] & 0x3F);
        plainText += QChar(static_cast<char16_t>(unit - kScramble));
    }
    return plainText;
}

}  // namespace

QString ValueText(const PrefValue& value) {
    struct Writer {
        QString operator()(const QString& text) const { return text; }
        QString operator()(bool flag) const { return flag ? "True" : "False"; }
        QString operator()(int number) const { return QString::number(number); }
        // Takes a float too, by promotion: 0.1f is written as 0.10000000149011612, which toFloat
        // turns back into 0.1f.
        QString operator()(double number) const {
            return QString::number(number, 'g', QLocale::FloatingPointShortest);
        }
        QString operator()(std::monostate) const { return {}; }
    };
    return std::visit(Writer(), value);
}

QString ToPlainText(const PrefTable& entries) {
    QStringList pieces;
    // QMap iterates in key order, so the text, and with it the hash, does not depend on the order
    // of insertion.
    for (const auto [key, value] : entries.asKeyValueRange()) {
        if (std::holds_alternative<std::monostate>(value)) {
            Log::Error("Unknown Type: " + key +
                       ". The value is of a kind that cannot be saved, so it is saved empty.");
        }
        pieces.append(Escape(key) + " :: " + Escape(ValueText(value)) +
                      " :: " + QString::number(value.index()));
    }
    return pieces.join(" ;; ");
}

PrefTable FromPlainText(const QString& text) {
    PrefTable entries;
    for (const QString& piece : text.split(" ;; ")) {
        const QStringList fields = piece.split(" :: ");
        // An empty table is saved as an empty text, which splits into one piece with one field and
        // so ends here without entries.
        if (fields.size() < 3) break;
        if (fields.size() > 3) {
            Log::Warning(QString("An entry of the save has %1 parts rather than 3; the first three "
                                 "are read.")
                             .arg(fields.size()));
        }
        // Unescaping must follow both splits, or a separator inside a value would cut it apart. A
        // key that occurs twice keeps its later value.
        entries.insert(Unescape(fields[0]), ReadValue(Unescape(fields[1]), fields[2]));
    }
    return entries;
}

QByteArray Encode(const QString& plainText) {
    QByteArray text;
    for (const QChar unit : plainText) AppendUnit(text, unit.unicode() + kScramble);

    QByteArray prefix;
    qsizetype length = text.size();
    for (; length >= 0x80; length >>= 7) prefix += static_cast<char>(0x80 | (length & 0x7F));
    // An empty text still gives one zero byte, so Decode can tell it from an empty file.
    return prefix + static_cast<char>(length) + text;
}

std::optional<QString> Decode(const QByteArray& bytes) {
    QByteArrayView rest = bytes;
    auto text = TakeText(rest);
    return rest.isEmpty() ? text : std::nullopt;
}

QString Hash(const QString& plainText) {
    quint32 hash = 2166136261U;  // FNV-1a
    // Mixes in whole UTF-16 units, not bytes, and wraps at 32 bits. The result is printed as
    // signed: an empty text gives -2128831035.
    for (const QChar unit : plainText) hash = (hash ^ unit.unicode()) * 16777619U;
    return QString::number(static_cast<qint32>(hash));
}

QByteArray EncodeWithHash(const QString& plainText) {
    return Encode(Hash(plainText)) + Encode(plainText);
}

std::optional<QString> DecodeWithHash(const QByteArray& bytes) {
    QByteArrayView rest = bytes;
    const auto hash = TakeText(rest);
    auto text = TakeText(rest);
    if (!hash || !text || !rest.isEmpty() || Hash(*text) != *hash) return std::nullopt;
    return text;
}

}  // namespace orvane::prefs_format
