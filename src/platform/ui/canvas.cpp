/*
 * Fits root canvases to the screen and lists them in sorting order. Canvas::refresh() takes a
 * scale from the CanvasScaler on the same object, sizes the rect in canvas units and centres it on
 * the screen, while a canvas below another enabled one is left to ordinary layout. Enabling and
 * disabling maintain a process-wide list of raw pointers, which rootCanvases() filters by runtime
 * and sorts. sortedRootCanvases() keeps the last such result and reuses it while its recorded
 * inputs still match.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/screen.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/layout_state.h"
#include "platform/ui/rect_transform.h"

namespace clay::ui {
namespace {
std::vector<Canvas*>& enabledCanvases() {
    static std::vector<Canvas*> list;
    return list;
}

// Sibling indices from the root down: the hierarchy order of two objects.
std::vector<int> hierarchyPath(const SceneObject& object) {
    std::vector<int> path;
    for (const SceneObject* o = &object; o; o = o->parent()) path.push_back(o->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}
}  // namespace

float CanvasScaler::scaleFor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // A zero or negative size has no usable ratio or logarithm, so the scale falls back to 1.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f)
        return 1.0f;
    // Blending logarithms makes doubling and halving cancel out: with a 1000x500 reference, a
    // 2000x250 screen gives 1 and -1, and a match of 0.5 gives 2^0 = 1, where averaging the plain
    // ratios 2 and 0.5 would give 1.25.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(lerp(logWidth, logHeight, matchWidthOrHeight));
}

bool CanvasScaler::layoutInputsChanged(bool) {
    // The settings are public fields that announce nothing, so a change is found by comparing with
    // the last copy. Storing the new copy means each change is reported once.
    const Settings now{uiScaleMode, referenceResolution, matchWidthOrHeight, scaleFactor,
                       referencePixelsPerUnit};
    if (now == seen_) return false;
    seen_ = now;
    return true;
}

void CanvasScaler::onEnable() {
    startWatching();
}
void CanvasScaler::onDisable() {
    stopWatching();
}
void CanvasScaler::onDestroy() {
    stopWatching();
}

float Canvas::referencePixelsPerUnit() const {
    const auto* scaler = getComponent<CanvasScaler>();
    return scaler ? scaler->referencePixelsPerUnit : 100.0f;
}

bool Canvas::isRootCanvas() const {
    // The search starts at the parent, so the canvas's own enabled state plays no part, and a
    // disabled canvas above does not make this one nested.
    for (const SceneObject* o = object().parent(); o; o = o->parent())
        if (const auto* c = o->getComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

void Canvas::refresh() {
    refresh({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

void Canvas::refresh(Vec2 screen) {
    auto* rect = getComponent<RectTransform>();
    if (!rect) rect = &object().addComponent<RectTransform>();
    if (!isRootCanvas()) {
        // Releases a rect that was driven while this canvas was still a root, for example before
        // it was moved under another one.
        rect->setDrivenByCanvas(false);
        return;
    }
    const auto* scaler = getComponent<CanvasScaler>();
    scaleFactor_ = scaler ? scaler->scaleFor(screen) : 1.0f;
    // Written as a negated test so that NaN is caught as well; the screen size is divided by this
    // value below.
    if (!(scaleFactor_ > 0.0f) || !std::isfinite(scaleFactor_)) scaleFactor_ = 1.0f;
    RectLayout layout;
    layout.anchorMin = layout.anchorMax = Vec2{0.0f};
    layout.pivot = Vec2{0.5f};
    // The size is in canvas units but the position in screen pixels: a 1920x1080 screen at scale
    // 1.5 gives a size of 1280x720 centred at (960, 540).
    layout.sizeDelta = screen / scaleFactor_;
    layout.anchoredPosition = screen * 0.5f;
    rect->setDrivenByCanvas(true);
    rect->setDrivenLayout(layout);
    Transform& t = transform();
    t.setPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    t.setRotation(Quat{1.0f, 0.0f, 0.0f, 0.0f});
    const Vec3 parentScale =
        object().parent() ? object().parent()->transform().lossyScale() : Vec3{1.0f};
    // Dividing by the parent's scale cancels it: a factor of 1.5 under a parent scaled by 2
    // becomes a local 0.75. A parent axis of nearly zero counts as 1 to avoid a huge or infinite
    // result.
    auto safe = [](float s) { return std::fabs(s) > 1e-6f ? s : 1.0f; };
    t.setLocalScale({scaleFactor_ / safe(parentScale.x), scaleFactor_ / safe(parentScale.y),
                     1.0f / safe(parentScale.z)});
}

void Canvas::awake() {
    if (!getComponent<RectTransform>()) object().addComponent<RectTransform>();
    refresh();
}

void Canvas::onEnable() {
    enabledCanvases().push_back(this);
    noteLayoutChange();
}
void Canvas::onDisable() {
    std::erase(enabledCanvases(), this);
    noteLayoutChange();
}
void Canvas::onDestroy() {
    // The list holds raw pointers, so the canvas must be out of it before it goes. If onDisable
    // has already removed it, this erases nothing.
    std::erase(enabledCanvases(), this);
    noteLayoutChange();
}

Canvas* rootCanvasOf(const SceneObject& object) {
    Canvas* found = nullptr;
    for (const SceneObject* o = &object; o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>(); c && c->enabled()) found = c;
    return found;
}

// The reference points at one shared cache. A later call with another runtime or changed inputs
// refills it, so a caller that needs the list beyond that must copy it.
const std::vector<Canvas*>& sortedRootCanvases(Runtime& runtime) {
    struct Sorted {
        const Runtime* runtime = nullptr;
        std::uint64_t hierarchy = 0;
        size_t enabledCount = 0;
        std::vector<Canvas*> canvases;
        std::vector<int> enabledOrders;
    };
    static Sorted sorted;
    // The count is compared before the loop below indexes enabledOrders, which has one entry per
    // canvas enabled at the last rebuild.
    bool same = sorted.runtime == &runtime && sorted.hierarchy == SceneObject::hierarchyVersion() &&
                sorted.enabledCount == enabledCanvases().size();
    // A sorting order is a plain field: look at every enabled canvas's.
    for (size_t i = 0; same && i < enabledCanvases().size(); ++i)
        same = sorted.enabledOrders[i] == enabledCanvases()[i]->sortingOrder;
    if (same) return sorted.canvases;
    sorted.runtime = &runtime;
    sorted.hierarchy = SceneObject::hierarchyVersion();
    sorted.enabledCount = enabledCanvases().size();
    sorted.enabledOrders.clear();
    for (const Canvas* c : enabledCanvases()) sorted.enabledOrders.push_back(c->sortingOrder);
    sorted.canvases = Canvas::rootCanvases(runtime);
    return sorted.canvases;
}

std::vector<Canvas*> Canvas::rootCanvases(Runtime& runtime) {
    std::vector<std::pair<std::vector<int>, Canvas*>> found;
    for (Canvas* c : enabledCanvases()) {
        if (&c->object().runtime() != &runtime || c->isDestroying() || !c->isRootCanvas()) continue;
        found.emplace_back(hierarchyPath(c->object()), c);
    }
    // Lower orders come first, so the last canvas is the topmost. Equal orders fall back to
    // comparing paths index by index: {0, 2} comes before {1, 0}.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.second->sortingOrder != b.second->sortingOrder)
            return a.second->sortingOrder < b.second->sortingOrder;
        return a.first < b.first;
    });
    std::vector<Canvas*> out;
    for (auto& [path, canvas] : found) out.push_back(canvas);
    return out;
}

// --- cloning ------------------------------------------------------------------------

Component* CanvasScaler::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<CanvasScaler>();
    made.uiScaleMode = uiScaleMode;
    made.referenceResolution = referenceResolution;
    made.matchWidthOrHeight = matchWidthOrHeight;
    made.scaleFactor = scaleFactor;
    made.referencePixelsPerUnit = referencePixelsPerUnit;
    return &made;
}

Component* Canvas::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<Canvas>();
    // scaleFactor_ is not copied, because refresh() works it out for the new canvas from its own
    // scaler and place in the hierarchy.
    made.sortingOrder = sortingOrder;
    return &made;
}

}  // namespace clay::ui
