// The editor screen at the 1080 x 1920 reference: an element button template
// and a category tab template, and the four sub-panels at the screen's edges
// so the pot stays clear in the middle:
//   shaping     a hint at the top; a sheet with the preset strip, Reset and Fire
//   decoration  a hint and the price button at the top; the tab bar (parts,
//               colours, patterns, undo, camera) with the drawer above it that
//               holds the shared strip and the pattern category tabs
//   firing      a card with the kiln bar
//   camera      a hint; a sheet with the background tabs and strip, Back and Take Photo
// and the coin pop-up and, when asked for, the save pop-up (a name field whose
// two buttons wait for a name). Automation names: "PresetStrip",
// "CustomizationStrip", "BackgroundStrip", "PatternTabs", "BackgroundTabs",
// "PartsTab", "ColorsTab", "PatternsTab", "ResetButton", "FireButton",
// "UndoButton", "CameraButton", "PriceButton", "BackButton", "PhotoButton".
//
// The builder wires what belongs to the screen itself: a bar tab's tap slides
// the drawer open on its content (UIBarAnimator::OpenBar), the undo button
// undoes the painter's last step (and shows whether there is one), the price
// button shows and hides the estimated price, the save pop-up's close button
// closes it. What the other buttons and the tabs' selections do is the
// caller's: the struct hands each of them out.
#pragma once

#include <array>

#include "ui/editor_categories.h"

namespace clay {
class DataPotteryManager;
class DynamicTexture;
class LocalizedTextNumber;
class PopUpAnimation;
class Runtime;
class SceneObject;
class UIBarAnimationhelper;
class UIBarAnimator;
class UIButtonSwitchHolder;
class UIButtonSwitchImages;
class UIEditPottery;
namespace ui {
class Button;
class InputField;
}  // namespace ui
}  // namespace clay

namespace clay::scenes {

namespace kit {
class Pictures;
}

struct EditorInterface {
    SceneObject* canvas = nullptr;  // "EditorCanvas"
    UIEditPottery* editor = nullptr;

    // Shaping.
    ui::Button* reset = nullptr;  // "ResetButton"
    ui::Button* fire = nullptr;   // "FireButton"

    // Decoration.
    ui::Button* price = nullptr;   // "PriceButton": shows the estimated price (wired)
    ui::Button* undo = nullptr;    // "UndoButton": the painter's undo (wired)
    ui::Button* camera = nullptr;  // "CameraButton"
    UIBarAnimator* bar = nullptr;  // the drawer
    UIBarAnimationhelper* barHelper = nullptr;
    UIButtonSwitchHolder* tabHolder = nullptr;
    struct Tab {
        UIButtonSwitchImages* images = nullptr;  // onSelected: the caller's
        ui::Button* button = nullptr;            // opens the drawer on the tab (wired)
        editor::BarTab tab = editor::kBarColors;
    };
    std::array<Tab, 3> tabs;  // in the switch group's order: colours, patterns, parts

    // Camera.
    ui::Button* cameraBack = nullptr;  // "BackButton"
    ui::Button* photo = nullptr;       // "PhotoButton"

    // The estimated price card, hidden.
    SceneObject* painCoins = nullptr;
    LocalizedTextNumber* priceNumber = nullptr;

    // The save pop-up, when built.
    PopUpAnimation* savePopUp = nullptr;
    ui::InputField* nameField = nullptr;
    ui::Button* save = nullptr;           // "SaveButton"
    ui::Button* sellAtAuction = nullptr;  // "AuctionButton"
};

struct EditorInterfaceOptions {
    int sortingOrder = 0;   // of the canvas
    bool savePopUp = true;  // the editor's own save pop-up; off: the caller brings one
};

// Builds the editor canvas on `catalogue` (its strips' pictures and hooks) for `painter`.
EditorInterface buildEditorInterface(Runtime& rt, kit::Pictures& pictures,
                                     DataPotteryManager* catalogue, DynamicTexture* painter,
                                     const EditorInterfaceOptions& options = {});

// An undone part change marks the part's button in `strip` while the tab bar
// shows the parts. The builder binds it after the wheel's own listener (the
// wheel rig's), so the wheel holds the part again by the time its button is marked.
void markUndonePart(DynamicTexture& painter, SceneObject& strip, UIButtonSwitchHolder& tabs);

}  // namespace clay::scenes
