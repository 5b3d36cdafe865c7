// The camera mode's save pop-up, "SavePopUp" (a PopUpPanel: showing it opens
// it, one pop-up at a time): a shade over the screen and a panel with the
// title, the pot's name field "PotNameField" (typed in, it shows a terracotta
// rim and a blinking caret), "SaveToLibraryButton",
// "SaveAndSellButton" and a close button "SaveCloseButton". The field's
// "Count" shows the name's length against its cap ("9/24"), in the warning
// colour once the cap is reached. A UIInputDisabler
// on the field keeps both save buttons off while the name is empty. Hidden
// until shown; the edit panel's savePotteryPanel is its object.
//
// Left to the assembly: the field's onValueChanged to
// DataPotteryManager.SetName, SaveToLibraryButton to AppManager.TakeScreenShot
// and SaveAndSellButton to SavePottery(true). The close button closes it.
#pragma once

namespace clay {
class PopUpPanel;
class Runtime;
class SceneObject;
class UIInputDisabler;
namespace ui {
class Button;
class InputField;
}  // namespace ui
}  // namespace clay

namespace clay::scenes {

namespace kit {
class Pictures;
}

struct SavePopUp {
    SceneObject* savePotteryPanel = nullptr;  // "SavePopUp"
    PopUpPanel* popUp = nullptr;
    ui::InputField* nameField = nullptr;  // "PotNameField"
    UIInputDisabler* guard = nullptr;
    ui::Button* saveToLibraryButton = nullptr;  // "SaveToLibraryButton"
    ui::Button* saveAndSellButton = nullptr;    // "SaveAndSellButton"
    ui::Button* closeButton = nullptr;          // "SaveCloseButton"
};

// Builds the pop-up as the last child of `parent` (a stretched object or a canvas).
SavePopUp buildSavePopUp(Runtime& rt, SceneObject& parent, kit::Pictures& pictures);

}  // namespace clay::scenes
