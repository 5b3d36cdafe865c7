/*
 * Keeps the version counters that tell callers whether cached layout is out of date, and the list
 * of components polled for changed settings. A caller stores a counter value and compares it
 * later, so only a difference matters. Components join and leave the list through startWatching
 * and stopWatching, and scanLayoutInputs polls them.
 */
#include "platform/ui/layout_state.h"

#include <algorithm>
#include <vector>

namespace clay::ui {
namespace {
std::uint64_t g_layoutVersion = 0;
std::uint64_t g_settingsVersion = 0;
std::uint64_t g_groupVersion = 0;
std::uint64_t g_passes = 0;

std::vector<LayoutWatched*>& watched() {
    static std::vector<LayoutWatched*> list;
    return list;
}
}  // namespace

void noteLayoutChange() {
    ++g_layoutVersion;
}
std::uint64_t layoutVersion() {
    return g_layoutVersion;
}
std::uint64_t layoutSettingsVersion() {
    return g_settingsVersion;
}
void noteCanvasGroupChange() {
    ++g_groupVersion;
}
std::uint64_t canvasGroupVersion() {
    return g_groupVersion;
}
std::uint64_t layoutPassCount() {
    return g_passes;
}
void noteLayoutPass() {
    ++g_passes;
}

LayoutWatched::~LayoutWatched() {
    stopWatching();
}

void LayoutWatched::startWatching() {
    // Ignoring repeats keeps one entry per component and avoids a needless version bump.
    if (watching_) return;
    watching_ = true;
    watched().push_back(this);
    noteLayoutChange();
}

void LayoutWatched::stopWatching() {
    if (!watching_) return;
    watching_ = false;
    std::erase(watched(), this);
    noteLayoutChange();
}

bool scanLayoutInputs(bool results) {
    bool changed = false;
    // By index: marking never adds or removes watchers, but stay safe if it did.
    auto& list = watched();
    // The call stands left of || so later watchers are still asked after one reports a change.
    for (size_t i = 0; i < list.size(); ++i)
        changed = list[i]->layoutInputsChanged(results) || changed;
    if (changed) {
        ++g_settingsVersion;
        ++g_layoutVersion;
    }
    return changed;
}

}  // namespace clay::ui
