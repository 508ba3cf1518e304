#pragma once

#include "platform/engine/RowTemplate.h"

namespace orvane {

/// A panel that lists the selected entries of a family, anew each time it becomes active.
class SelectionUI : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    FIELD(orvane::RowTemplate, barRef)
    /// Adds the rows' height to the height that the template gives.
    STATE(bool, controlHeight)
    STATE(int, selectedCount)
    STATE(int, maxAllowed)

    /// "More" opens the family's shop.
    void OnButtonPressed(const QString& name) override;

protected:
    /// Clones and fills the rows, and sets the two counts.
    virtual void Fill() = 0;
    virtual void OpenShop() = 0;

    void Awake() override { baseHeight = height(); }
    void OnEnable() override;

private:
    double baseHeight = 0;
};

}  // namespace orvane
