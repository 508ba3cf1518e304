#pragma once

#include "app/GameOptions.h"
#include "platform/engine/Component.h"
#include "tools/capture/Camera.h"

namespace orvane {

/// Cuts a sheet of card faces into a file per card, named "<suit>_<face>.png".
class ImageSplitter : public Component {
public:
    QImage texture;
    int cellWidth = 0, cellHeight = 0;
    int col = 0, row = 0;
    QString projectFolder;

protected:
    void Start() override {
        if (qint64{col} * cellWidth > texture.width() ||
            qint64{row} * cellHeight > texture.height()) {
            ExitWithError("The sheet is unreadable, or too small for that many cells.");
        }
        // A sheet lists diamonds first; the files are numbered as Suit is.
        constexpr std::array kSuitOfRow{2, 0, 1, 3};
        const QImage sheet = texture.convertToFormat(QImage::Format_ARGB32);
        for (int cell = 0; cell < col * row; ++cell) {
            const int prefix = cell < 52 ? kSuitOfRow[cell / 13] : cell / 13;
            WritePng(
                sheet.copy(cell % col * cellWidth, cell / col * cellHeight, cellWidth, cellHeight),
                projectFolder + "/Resources/Textures/Set3/" +
                    QString("%1_%2.png").arg(prefix).arg(cell % 13 + 1));
        }
    }
};

}  // namespace orvane
