#pragma once

#include <QStringList>

#include "platform/engine/Json.h"

namespace orvane {

class StringFormatMethods {
public:
    /// "1,234,567"; "0" for anything below 1.
    static QString CommaFormatted(qint64 number);
    /// "59:59", "01:00:00" or "1:00:00:00".
    static QString GetFormattedStringOfGivenSeconds(int seconds);
    /// The seconds of a text like "1:30"; `defaultTime` when it is empty or no such text.
    static int GetTimeFromString(const QString& stime, int defaultTime = 0);
    /// The name, or its first words, or its first ten characters and "..".
    static QString GetShortString(const QString& name, int maxLength = 12);

    static QStringList GetStringListFromPrimitive(const Json& list);
    /// The whole numbers of the list under `key`; entries that are none are skipped.
    static QList<int> ParseIntListFromDictionary(const Json& data, std::string_view key,
                                                 bool allowDuplicates);
};

}  // namespace orvane
