// What tells the interface walk that a layout pass is due. The layout is kept
// between frames and laid out again only when something it depends on changed:
//
// - RectTransform setters, activation and new or removed rectangles mark
//   themselves (rect_transform.h) and bump layoutVersion();
// - the hierarchy (children, order, parents, components, enabled flags) is
//   counted by SceneObject::hierarchyVersion();
// - the public settings of layout groups, layout elements, fitters and canvas
//   scalers are compared with what they were at the last look
//   (scanLayoutInputs): those components watch themselves while enabled. With
//   `results`, fitters and line groups also compare the sizes their content
//   asks for, which is how a changed text or sprite reaches the layout.
//
// CanvasGroup's interactable and ignoreParentGroups count their own changes
// (canvasGroupVersion), so answers built from them can be kept.
#pragma once

#include <cstdint>

namespace clay::ui {

void noteLayoutChange();
std::uint64_t layoutVersion();
// Bumped whenever a watched component's settings were found changed.
std::uint64_t layoutSettingsVersion();

void noteCanvasGroupChange();
std::uint64_t canvasGroupVersion();

// Layout passes run so far (tests count them per frame).
std::uint64_t layoutPassCount();
void noteLayoutPass();

// A component whose public settings steer layout. It watches itself while live.
class LayoutWatched {
public:
    LayoutWatched() = default;
    LayoutWatched(const LayoutWatched&) = delete;
    LayoutWatched& operator=(const LayoutWatched&) = delete;
    // Compares the settings (and with `results` the sizes they lead to) with the last
    // look; on a change marks what must be laid out again and returns true.
    virtual bool layoutInputsChanged(bool results) = 0;

protected:
    ~LayoutWatched();
    void startWatching();
    void stopWatching();

private:
    bool watching_ = false;
};

// Asks every watched component; true when any changed.
bool scanLayoutInputs(bool results);

}  // namespace clay::ui
