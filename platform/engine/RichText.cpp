/*
 * Turns the game's markup into rich text that Qt renders, and guards or strips that markup. One
 * pattern decides everywhere what counts as a tag, so conversion, detection and stripping agree.
 */
#include "platform/engine/RichText.h"

#include <QRegularExpression>

namespace orvane {
namespace {

// Takes no room, but a "<" with this behind it opens no tag.
constexpr QChar kWordJoiner(0x2060);

const QRegularExpression& TagPattern() {
    static const QRegularExpression pattern(
        "<(?:color=#(?<rgb>[0-9A-Fa-f]{6})(?<alpha>[0-9A-Fa-f]{2})?|size=(?<size>[0-9]{1,3})|b"
        "|(?<end>/(?:color|size|b)))>");
    return pattern;
}

QString QtTag(const QRegularExpressionMatch& tag) {
    if (tag.hasCaptured("end")) return "</span>";
    QString style = "font-weight:700";
    // The alpha moves to the front, because Qt reads #AARRGGBB: color=#FF000080 gives
    // color:#80FF0000.
    if (tag.hasCaptured("rgb")) style = "color:#" + tag.captured("alpha") + tag.captured("rgb");
    if (tag.hasCaptured("size")) style = "font-size:" + tag.captured("size") + "px";
    return "<span style=\"" + style + "\">";
}

}  // namespace

QString RichText::toQt(const QString& markup) {
    QString html;
    qsizetype done = 0;
    for (const auto& tag : TagPattern().globalMatch(markup)) {
        html += markup.mid(done, tag.capturedStart() - done).toHtmlEscaped() + QtTag(tag);
        done = tag.capturedEnd();
    }
    html += markup.mid(done).toHtmlEscaped();
    // Qt would shrink a run of blanks to one.
    return html.replace("  ", "&nbsp; ").replace('\n', "<br>");
}

bool RichText::hasTags(const QString& markup) { return markup.contains(TagPattern()); }

QString RichText::Literal(QString text) { return text.replace('<', QString('<') + kWordJoiner); }

// Tags go before joiners: the other way round, a tag that Literal had broken up would become whole
// again and vanish from the text.
QString RichText::Plain(QString markup) { return markup.remove(TagPattern()).remove(kWordJoiner); }

}  // namespace orvane
