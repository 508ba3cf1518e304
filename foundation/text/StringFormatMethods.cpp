/*
 * Turns numbers, times and names into short display texts, and reads times and lists back from
 * text or Json. The functions share no state, and unusable input leads to a default, an empty list
 * or a skipped entry.
 */
#include "foundation/text/StringFormatMethods.h"

namespace orvane {

QString StringFormatMethods::CommaFormatted(qint64 number) {
    QString digits = QString::number(std::max<qint64>(number, 0));
    // Going from the right keeps the positions still to come valid: 1234567 gets a comma at 4,
    // then at 1. Stopping above 0 leaves 123 without one.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, ',');
    return digits;
}

QString StringFormatMethods::GetFormattedStringOfGivenSeconds(int seconds) {
    const auto field = [](int value) { return QString::asprintf("%.2d", value); };
    QString text = field(seconds / 60 % 60) + ':' + field(seconds % 60);
    // Hours wrap at 24 because the days go in front: 90061 seconds give "1:01:01:01".
    if (seconds >= 3600) text.prepend(field(seconds / 3600 % 24) + ':');
    if (seconds >= 86400) text.prepend(QString::number(seconds / 86400) + ':');
    return text;
}

int StringFormatMethods::GetTimeFromString(const QString& stime, int defaultTime) {
    qint64 seconds = 0;
    for (const QString& field : stime.split(':')) {
        bool isNumber = false;
        // Each field shifts the earlier ones up by 60: "1:30" gives 1, then 1 * 60 + 30 = 90. The
        // range check on every round keeps the 64-bit sum from overflowing.
        seconds = seconds * 60 + field.trimmed().toInt(&isNumber);
        if (!isNumber || !std::in_range<int>(seconds)) return defaultTime;
    }
    return static_cast<int>(seconds);
}

QString StringFormatMethods::GetShortString(const QString& name, int maxLength) {
    if (name.size() <= maxLength) return name;
    if (name.contains(' ')) {
        for (const QString& start : {name.section(' ', 0, 0), name.section(' ', 0, 1)}) {
            // A start must fill more than half the limit to be worth showing. With 12, "Anna Maria
            // Lindqvist" skips "Anna" (4) and gives "Anna Maria" (10).
            if (start.size() > maxLength / 2 && start.size() <= maxLength) return start;
        }
    }
    QString start = name.left(10);
    if (start.back().isHighSurrogate()) start.chop(1);  // Half an emoji cannot be shown.
    return start + "..";
}

QStringList StringFormatMethods::GetStringListFromPrimitive(const Json& list) {
    QStringList texts;
    if (!list.is_array()) return texts;
    for (const Json& entry : list) {
        if (const auto text = json::AsText(entry)) texts.append(*text);
    }
    return texts;
}

QList<int> StringFormatMethods::ParseIntListFromDictionary(const Json& data, std::string_view key,
                                                           bool allowDuplicates) {
    QList<int> numbers;
    for (const QString& text : GetStringListFromPrimitive(json::Field(data, key))) {
        const auto number = json::AsInt(text);
        if (number && (allowDuplicates || !numbers.contains(*number))) numbers.append(*number);
    }
    return numbers;
}

}  // namespace orvane
