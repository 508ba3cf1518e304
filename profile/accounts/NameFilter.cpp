#include "profile/accounts/NameFilter.h"

#include <QRegularExpression>

#include "platform/engine/Resources.h"

namespace orvane {
namespace {

constexpr int kMostCapitalsInShouting = 7;
constexpr int kMostPunctuation = 4;

/// A word as a pattern that also takes repeated letters, and the signs that pass for them.
QString DisguisesOf(const QString& word) {
    static const QHash<QChar, QString> kLookAlikes{{'a', "4@"}, {'b', "8"},  {'e', "3"},
                                                   {'g', "69"}, {'i', "1!"}, {'l', "1"},
                                                   {'o', "0"},  {'s', "5$"}, {'t', "7+"}};
    QString pattern;
    for (const QChar letter : word) {
        pattern += '[' + QString(letter) + kLookAlikes.value(letter) + "]+";
    }
    return pattern;
}

struct WordLists {
    /// Words that no harmless word contains.
    QRegularExpression anywhere;
    /// Words that offend only on their own.
    QRegularExpression alone;
    /// The few harmless words that do contain one of the first kind.
    QRegularExpression harmless;
};

WordLists LoadWordLists() {
    const Json catalogue = resources::ReadCatalogue("NameFilter");
    const auto anyOf = [&](const char* list) {
        QStringList patterns = JsonReader(catalogue).Texts(list);
        std::ranges::transform(patterns, patterns.begin(), DisguisesOf);
        return "(?:" + patterns.join('|') + ')';
    };
    return {QRegularExpression(anyOf("anywhere")),
            QRegularExpression("^[\\d!]*" + anyOf("alone") + "s?[\\d!]*$"),
            QRegularExpression(anyOf("harmless"))};
}

/// The name's words in lower case and without accents. "BigFish" is two of them.
QStringList WordsOfName(const QString& name) {
    static const QRegularExpression marks(R"([\p{M}\p{Cf}])");
    static const QRegularExpression gaps(R"([^\p{L}\d@$!+]+)");
    static const QRegularExpression humps(R"((?<=\p{Ll})(?=\p{Lu}))");
    QString plain = name.normalized(QString::NormalizationForm_KD).remove(marks);
    return plain.replace(humps, " ").toLower().split(gaps, Qt::SkipEmptyParts);
}

bool HasOffensiveWord(const QString& name) {
    static const WordLists lists = LoadWordLists();
    static const QRegularExpression letter(R"(\p{L})");
    const QStringList words = WordsOfName(name);
    // A word may be spread over several, but it starts where one of them starts: "Alf Uckfield"
    // is as innocent as "f u c k" is not.
    for (qsizetype first = 0; first < words.size(); ++first) {
        if (QString(words[first]).remove(lists.harmless).contains(lists.anywhere)) return true;
        QString joined;
        for (const QString& word : words.mid(first)) {
            joined += word;
            const QRegularExpressionMatch match = lists.anywhere.match(joined);
            if (match.capturedStart() == 0 && match.capturedEnd() == joined.size()) return true;
            if (joined.contains(letter) && joined.contains(lists.alone)) return true;
        }
    }
    return false;
}

bool HasWebDomain(const QString& name) {
    static const QRegularExpression domain(
        R"(://|\bwww\.|\w\.(com|net|org|info|biz|io|gg|co|me|tv|ly|xyz|app|ru|cn|in|uk|de)\b)",
        QRegularExpression::CaseInsensitiveOption);
    return name.contains(domain);
}

bool IsShouted(const QString& name) {
    const auto capitals = std::ranges::count_if(name, [](QChar c) { return c.isUpper(); });
    const auto small = std::ranges::count_if(name, [](QChar c) { return c.isLower(); });
    return capitals > kMostCapitalsInShouting && capitals > 2 * small;
}

bool HasTooMuchPunctuation(const QString& name) {
    static const QRegularExpression run(R"([[:punct:]]{3})");
    static const QRegularExpression sign(R"([[:punct:]])");
    return name.contains(run) || name.count(sign) > kMostPunctuation;
}

}  // namespace

bool NameFilter::FindsAnything(const QString& name) {
    return HasOffensiveWord(name) || HasWebDomain(name) || IsShouted(name) ||
           HasTooMuchPunctuation(name);
}

}  // namespace orvane
