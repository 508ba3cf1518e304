#pragma once

#include <QEasingCurve>

#include "foundation/screens/StackedUI.h"
#include "foundation/wallet/Global.h"
#include "platform/engine/controls/Button.h"

namespace orvane {

/// The lucky wheel. A spin draws its prize first and then turns the wheel to it. However the spin
/// is cut short, it is paid for and pays that prize once, both together.
class SpinWheelUI : public STACKED_UI(SpinWheelUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int prizeCount = 8;

    /// Segment k covers the k-th eighth clockwise from the top, segment 0 the last.
    FIELD(QQuickItem, wheel)
    FIELD(QQuickItem, pin)
    FIELD(orvane::Button, freeSpin)
    FIELD(orvane::Button, paidSpin)
    /// The `icon` and `amount` of each segment.
    STATE(QVariantList, segments)
    STATE(int, price, 200)
    STATE(bool, isClockwise, true)
    STATE(bool, spinning)
    /// The segment that the wheel rests on after a spin, or -1.
    STATE(int, landedOn, -1)

    static SpinWheelUI* ShowUI();

    void OnButtonPressed(const QString& name) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Spin(bool isFree);
    void PaySpin();
    void SetItemNumber();
    Routine SpinTheWheel(double time, double maxAngle);
    double TurnTowards(double maxAngle, double startAngle) const;
    void StopOnPrize();
    void GiveReward();
    void OfferSpin(bool isFree);

    /// The turned fraction of a spin for its elapsed fraction.
    const QEasingCurve curve{QEasingCurve::OutQuart};
    int itemNumber = 0;
    bool spinned = false;
    bool isFreeSpin_ = false;
    double finalAngle_ = 0;
    RoutineHandle spin_;
    /// The prize paid, until its pop-up shows it.
    Global::Unseen unseenPrize_;
};

}  // namespace orvane
