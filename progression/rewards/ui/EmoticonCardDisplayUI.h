#pragma once

#include "foundation/text/StringFormatMethods.h"
#include "progression/cosmetics/ui/EmoticonDisplayUI.h"
#include "progression/rewards/ChallengeRewards.h"

namespace orvane {

/// A card that promises emoticons, or one emoticon that it has turned into.
class EmoticonCardDisplayUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::EmoticonDisplayUI, emoticon)
    STATE(QString, countText)
    STATE(QColor, frame, Qt::white)

    void SetItem(const EmoticonCard& card) {
        countText = StringFormatMethods::CommaFormatted(card.Amount);
        frame = RarityColor(card.Rarity);
    }

    void SetEmoticonInfo(const EmoticonInfo* info) {
        emoticon->SetEmoticon(info);
        emoticon->SetActive(true);
    }
};

}  // namespace orvane
