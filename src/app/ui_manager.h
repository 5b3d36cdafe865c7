// The screen manager, one component on the shared manager object: it owns
// the game's screens and sets whether the main menu's buttons can be
// pressed. Here: the main menu's library button, which the library loader
// makes interactable once it has found a saved pot.
//
// Scene-set references are raw pointers to interface objects that live as
// long as the scene; an operation whose button is not set does nothing.
#pragma once

#include "platform/runtime/component.h"

namespace clay {

namespace ui {
class Button;
}

class UIManager : public Component {
public:
    ui::Button* libraryButtonInMainMenu = nullptr;  // scene-set

    // Makes the main menu's library button interactable or not.
    void SetLibraryButton(bool v);
};

}  // namespace clay
