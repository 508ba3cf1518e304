#pragma once

#include "platform/engine/Component.h"

namespace orvane {

/// A number that counts up or down to its target, on game time.
class CountAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The text to show.
    STATE(QString, label)
    Action OnAnimationFinish;

    /// Shows the number at once.
    void SetStart(int value, const QString& newPrefix = {}, const QString& newPostfix = {});
    /// Counts to the number from the next frame on; a hidden counter shows it at once.
    void SetFinal(int value);
    void SetNumberFormatter(std::function<QString(qint64)> format) {
        formatter = std::move(format);
    }
    bool IsRunning() const { return isRunning; }

protected:
    void Update() override;

private:
    Routine Count(int from, int to);
    void Show(qint64 value);
    void JumpTo(int value);

    int start = 0, final = 0;
    QString prefix, postfix;
    std::function<QString(qint64)> formatter;
    bool isRunning = false;
};

}  // namespace orvane
