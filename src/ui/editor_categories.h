// The decoration editor numbers its categories twice, and both numberings are
// kept as the game has them:
//   - the editor's tab bar (UIButtonSwitchHolder::i, driven by the bar
//     animator): 0 colours, 1 patterns, 2 parts;
//   - the flow controller's category display (AppManager::DelayDisplay(i)):
//     0 parts, 1 colours, 2 patterns.
// So bar tab 2 (parts) shows display category 0, tab 0 (colours) category 1,
// tab 1 (patterns) category 2. The painter's undo marks the part button when
// the bar shows the parts tab.
#pragma once

namespace clay::editor {

enum BarTab : int { kBarColors = 0, kBarPatterns = 1, kBarParts = 2 };
enum DisplayCategory : int { kDisplayParts = 0, kDisplayColors = 1, kDisplayPatterns = 2 };

constexpr DisplayCategory displayCategoryOf(BarTab tab) {
    return tab == kBarParts ? kDisplayParts : tab == kBarColors ? kDisplayColors : kDisplayPatterns;
}

}  // namespace clay::editor
