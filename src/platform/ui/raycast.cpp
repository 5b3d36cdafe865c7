/*
 * Finds which graphics lie under a screen point by walking the whole interface and testing each
 * visited object. hitsAt reports hits bottom first through a callback, and raycastAll and raycast
 * differ only in what they keep. The pointer and touch queries all reduce to isOverInterface,
 * which needs a current runtime. Results hold plain pointers and own nothing.
 */
#include "platform/ui/raycast.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_parts.h"
#include "platform/ui/ui_walk.h"

namespace clay::ui {

namespace {
// The local point under a screen point. An interface transform is almost always flat
// (turned only about z, scaled, moved): then the 2 x 2 part is solved alone, which
// costs a fraction of a full inverse.
Vec2 localPointOf(const Mat4& m, Vec2 screen) {
    // Indices are column first. These terms being zero means x and y neither depend on z nor need
    // a perspective divide; m[2][2] and m[3][2] cannot affect x or y, so they go unchecked.
    const bool flat = m[0][2] == 0.0f && m[1][2] == 0.0f && m[2][0] == 0.0f && m[2][1] == 0.0f &&
                      m[0][3] == 0.0f && m[1][3] == 0.0f && m[2][3] == 0.0f && m[3][3] == 1.0f;
    const float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    if (!flat || det == 0.0f) {
        const Vec4 p = glm::inverse(m) * Vec4(screen, 0.0f, 1.0f);
        return {p.x, p.y};
    }
    // Undoes the move, then applies the inverse of the 2 x 2 part. With scale 2 and translation
    // (100, 50), screen point (120, 80) gives dx = 20, dy = 30, det = 4 and the local point (10,
    // 15).
    const float dx = screen.x - m[3][0], dy = screen.y - m[3][1];
    return {(m[1][1] * dx - m[1][0] * dy) / det, (m[0][0] * dy - m[0][1] * dx) / det};
}

// Every hit in walk order (bottom first), to `onHit`.
template <class OnHit>
void hitsAt(Runtime& runtime, Vec2 screenPoint, OnHit&& onHit) {
    struct Search {
        Vec2 point;
        OnHit& onHit;
    } search{screenPoint, onHit};
    // Captures one reference, so the std::function holds it without allocating.
    const UiVisitor visitor = [&search](const UiVisit& v) {
        if (!v.blocksRaycasts || !clipContains(v.clip, search.point)) return;
        // The matrix is solved at most once per object, and only if one of its graphics can take
        // hits; all its graphics share the result.
        bool inverted = false;
        Vec2 local{0.0f};
        for (Graphic* graphic : v.parts.graphics) {
            if (!graphic->takesHits() || !graphic->isActiveAndEnabled() || graphic->isDestroying())
                continue;
            if (!inverted) {
                local = localPointOf(v.world, search.point);
                inverted = true;
            }
            // The rectangle test includes its edges and comes before the graphic's own raycastHit,
            // which can only narrow the hit.
            if (!v.localRect.contains(local) || !graphic->raycastHit(local)) continue;
            search.onHit(UiHit{&v.object, graphic, &v.canvas, local});
        }
    };
    walkInterface(runtime, screenSize(), visitor);
}
}  // namespace

std::vector<UiHit> raycastAll(Runtime& runtime, Vec2 screenPoint) {
    std::vector<UiHit> hits;
    hitsAt(runtime, screenPoint, [&hits](const UiHit& hit) { hits.push_back(hit); });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

std::optional<UiHit> raycast(Runtime& runtime, Vec2 screenPoint) {
    std::optional<UiHit> top;
    // Each hit overwrites the one before, so the last in walk order, the topmost, remains without
    // building a list.
    hitsAt(runtime, screenPoint, [&top](const UiHit& hit) { top = hit; });
    return top;
}

std::vector<SceneObject*> hitChain(const UiHit& hit) {
    std::vector<SceneObject*> chain;
    for (SceneObject* o = hit.object; o; o = o->parent()) {
        chain.push_back(o);
        // Without a canvas in the hit, the chain runs on to the topmost parent.
        if (hit.canvas && o == &hit.canvas->object()) break;
    }
    return chain;
}

bool isOverInterface(Vec2 screenPoint) {
    Runtime* runtime = Runtime::current();
    return runtime && raycast(*runtime, screenPoint).has_value();
}

bool isPointerOverGameObject(int fingerId) {
    const Touch* touch = Input::findTouch(fingerId);
    return touch && isOverInterface(touch->position);
}

bool isPointerOverGameObject() {
    return Input::mousePresent() && isOverInterface(Input::mousePosition());
}

bool isAnyTouchOverGameObject() {
    for (const Touch& t : Input::touches())
        if (isOverInterface(t.position)) return true;
    return false;
}

}  // namespace clay::ui
