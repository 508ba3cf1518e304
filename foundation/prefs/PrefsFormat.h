#pragma once

#include <QMap>
#include <QString>
#include <optional>
#include <variant>

namespace orvane {

/// A stored value; monostate is a key whose type this version does not know.
using PrefValue = std::variant<QString, bool, int, float, double, std::monostate>;
using PrefTable = QMap<QString, PrefValue>;

/// The type codes of the file, which are also PrefValue's indices.
enum class SystemDataTypes { String, Boolean, Int32, Single, Double };

/// The preference file's form: entries -> plain text -> scrambled, length-prefixed bytes.
namespace prefs_format {

QString ValueText(const PrefValue& value);

QString ToPlainText(const PrefTable& entries);
PrefTable FromPlainText(const QString& text);

QByteArray Encode(const QString& plainText);
/// None when the bytes are not one whole length-prefixed text.
std::optional<QString> Decode(const QByteArray& bytes);

/// The integrity hash of a plain text, as decimal text.
QString Hash(const QString& plainText);

/// A copy that carries its own hash, so that it can be trusted whatever becomes of the settings.
QByteArray EncodeWithHash(const QString& plainText);
/// None unless the bytes are such a copy and the hash holds.
std::optional<QString> DecodeWithHash(const QByteArray& bytes);

}  // namespace prefs_format
}  // namespace orvane
