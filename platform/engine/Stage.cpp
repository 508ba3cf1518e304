#include "platform/engine/Stage.h"

#include <QGuiApplication>
#include <algorithm>

#include "platform/engine/Display.h"
#include "platform/engine/Input.h"
#include "platform/engine/Loop.h"

namespace orvane {
namespace {

/// Breadth first, so that the canvases near the root are found without a walk through the screens.
QQuickItem* FindByName(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> queue{root};
    for (qsizetype next = 0; next < queue.size(); ++next) {
        QQuickItem* item = queue[next];
        if (!IsAlive(item)) continue;
        if (item->objectName() == name) return item;
        queue.append(item->childItems());
    }
    return nullptr;
}

}  // namespace

Stage::Stage(QQuickWindow& window) : window_(window) {
    Q_ASSERT(!current_);
    current_ = this;

    QFont font;
    font.setFamilies({"Quicksand", "Noto Color Emoji"});
    font.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(font);
    qml_.addImportPath("qrc:/imports");
    // Qt 6.4 finds most of its cached templates stale at every start, and syncs each to disk anew.
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    window.setColor(Qt::black);
    window.installEventFilter(this);
    for (QQuickItem* layer : {backdrop_.get(), canvas_.get()}) {
        layer->setParentItem(window.contentItem());
        layer->setTransformOrigin(QQuickItem::TopLeft);
    }
    canvas_->setClip(true);
    FitCanvas();
    connect(&window, &QWindow::widthChanged, this, &Stage::FitCanvas);
    connect(&window, &QWindow::heightChanged, this, &Stage::FitCanvas);

    persistent_ = AddLayer(Canvas(), "Persistent");
    sceneLayer_ = AddLayer(Canvas(), "Scenes");
    AddLayer(Canvas(), kLiveCanvas);
    AddLayer(Canvas(), kSystemCanvas);
}

void Stage::PrepareRendering() {
    // On OpenGL, Qt would smooth glyphs by the red, green and blue of a desktop monitor's pixels,
    // which fringes all text with colour on a scaled canvas and on every other kind of screen.
    if (!qEnvironmentVariableIsSet("QSG_DISTANCEFIELD_ANTIALIASING")) {
        qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
    }
}

Stage::~Stage() {
    Loop::Clear();
    canvas_.reset();
    backdrop_.reset();
    current_ = nullptr;
}

QQuickItem* Stage::Find(const QString& name) { return FindByName(Canvas(), name); }

QQuickItem* Stage::AddLayer(QQuickItem* parent, const QString& name) {
    auto* layer = new QQuickItem(parent);
    layer->setObjectName(name);
    const auto fill = [layer, parent] { layer->setSize(parent->size()); };
    fill();
    connect(parent, &QQuickItem::widthChanged, layer, fill);
    connect(parent, &QQuickItem::heightChanged, layer, fill);
    return layer;
}

bool Stage::eventFilter(QObject*, QEvent* event) {
    Input::Observe(*event);
    return false;
}

void Stage::FitCanvas() {
    const QSizeF window = window_.size().expandedTo({1, 1});
    const double height =
        std::clamp(kWidth * window.height() / window.width(), kLeastHeight, kGreatestHeight);
    const double scale = std::min(window.width() / kWidth, window.height() / height);
    for (QQuickItem* layer : {backdrop_.get(), canvas_.get()}) {
        layer->setSize({kWidth, height});
        layer->setScale(scale);
        layer->setX(std::round((window.width() - kWidth * scale) / 2));
        layer->setY(std::round((window.height() - height * scale) / 2));
    }
    Display::Get().pixelScale = scale * window_.devicePixelRatio();
    leavesRoom_ = window.width() - kWidth * scale >= 1 || window.height() - height * scale >= 1;
    FillBackdropIfSeen();
}

void Stage::FillBackdropWhenSeen(std::function<void()> fill) {
    current_->fillBackdrop_ = std::move(fill);
    current_->FillBackdropIfSeen();
}

void Stage::FillBackdropIfSeen() {
    if (leavesRoom_ && fillBackdrop_) std::exchange(fillBackdrop_, nullptr)();
}

}  // namespace orvane
