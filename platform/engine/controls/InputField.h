#pragma once

#include "platform/engine/controls/PointerArea.h"

namespace orvane {

/// A line of text that the player edits.
class InputField : public PointerArea {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, text)
    /// The TextInput that shows and edits the text.
    FIELD(QQuickItem, editor)
    /// Raised when the player changes the text.
    Event<> OnEdited;
    /// Raised by Return.
    Event<> OnSubmit;

    void Focus() { editor->forceActiveFocus(); }
    /// The most UTF-16 units that the player can type, as JsonReader::Text(key, longest) cuts what
    /// others send: the screen and the reader take the same constant.
    void SetLongest(qsizetype units) { editor->setProperty("maximumLength", int(units)); }

    Q_INVOKABLE void edit(const QString& typed) {
        text = typed;
        OnEdited();
    }
    Q_INVOKABLE void submit() { OnSubmit(); }

protected:
    void OnClick() override { Focus(); }
};

}  // namespace orvane
