/*
 * Pins down the engine rules that screens are built on: the order of a component's callbacks,
 * cloned rows, the direction of coordinates and angles, and how template warnings surface. Small
 * QML items are created on the stage and time is advanced by hand, so a test can look at the state
 * between two frames.
 */
#include "platform/engine/Geometry.h"
#include "platform/engine/RowTemplate.h"
#include "tests/fixtures/GameTest.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using Components = EngineTest;

// Writes one word per callback into a list owned by the test, which must outlive the component.
struct Diarist : Component {
    explicit Diarist(QStringList* diary) : diary(diary) {}
    void Awake() override { *diary << "awake"; }
    void OnEnable() override { *diary << "enable"; }
    void Start() override { *diary << "start"; }
    void Update() override { *diary << "update"; }
    void LateUpdate() override { *diary << "late"; }
    void OnDisable() override { *diary << "disable"; }
    void OnDestroy() override { *diary << "destroy"; }
    QStringList* diary;
};

TEST_F(Components, StartBeforeTheirFirstActiveFrameAndDieAtItsEnd) {
    QStringList diary;
    QQuickItem* holder = Create("Item { visible: false }");
    const Ref<Diarist> diarist = AddComponent<Diarist>(holder, &diary);
    // The holder is hidden, so the component wakes but is neither enabled nor started.
    Advance(0.1);
    EXPECT_THAT(diary, ElementsAre("awake"));

    holder->setVisible(true);
    // Destroyed before its first visible frame has run, the component still gets that whole frame,
    // and the reference stays valid until the frame ends. The second Destroy adds no second
    // "destroy".
    Destroy(holder);
    Destroy(diarist);
    EXPECT_TRUE(diarist);
    Advance(0.1);
    EXPECT_FALSE(diarist);
    EXPECT_THAT(diary,
                ElementsAre("awake", "enable", "start", "update", "late", "disable", "destroy"));
}

TEST_F(Components, RowsAreClonedBesideTheirHiddenTemplate) {
    QQuickItem* list = Create("Column { RowTemplate { Label { text: 'row'; height: 50 } } }");
    RowTemplate* rows = FindInChildren<RowTemplate>(list).first();
    rows->Clone();
    QQuickItem* second = rows->Clone();
    Advance(0.1);
    EXPECT_THAT(Look().texts, ElementsAre("row", "row"));
    // The hidden template takes no room in the column: the first clone sits at 0 and the second at
    // 50, not 100.
    EXPECT_EQ(second->y(), 50);
    rows->Clear();
    EXPECT_TRUE(Look().texts.empty());
}

TEST_F(Components, GeometryCountsUpwardsAndAnticlockwise) {
    QQuickItem* hand = Create("Item { x: 100; y: 100; width: 200; height: 200; Item {} }");
    QQuickItem* card = hand->childItems().first();
    geometry::SetLocalPosition(card, {50, 0});
    geometry::SetAngle(hand, 90);
    // Qt's y axis points down, so this only holds because geometry flips it: a quarter turn
    // anticlockwise carries (50, 0) to (0, 50), which is up.
    EXPECT_EQ(geometry::WorldPosition(card) - geometry::WorldPosition(hand), QPointF(0, 50));
    // The way back undoes the turn: (-30, 0) in the world is (0, 30) within the hand.
    geometry::SetWorldPosition(card, geometry::WorldPosition(hand) + QPointF(-30, 0));
    EXPECT_EQ(geometry::LocalPosition(card), QPointF(0, 30));
}

TEST_F(Components, AWarningOfATemplateFailsTheNextCommand) {
    Create("Label { text: nowhere.text }");
    // The warning does not stop Create; it makes the next command answer with ok false, whatever
    // that command is.
    EXPECT_EQ(Try({{"do", "look"}})["ok"], false);
    EXPECT_EQ(Instantiate("No/Such/Template", Stage::Persistent()), nullptr);
    EXPECT_EQ(Try({{"do", "look"}})["ok"], false);
}

}  // namespace
}  // namespace orvane::test
