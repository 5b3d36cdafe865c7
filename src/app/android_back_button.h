// The back key's meaning per mode: an authored table of named entries, each
// with a hook, and one current position in it. The flow controller moves the
// position whenever it changes mode; when the player releases the back key
// (held down it does nothing yet) the current entry's hook runs. Running a
// hook does not move the position: the hook usually calls a flow operation,
// which sets the next one. A press that something on top of the screens took
// (an advert, a pop-up, a question: ui::BackTaker) runs no entry.
//
// Positions outside the table select entry 0; with an empty table, or a
// position the table no longer holds, the back key does nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/core/hook.h"
#include "platform/runtime/component.h"

namespace clay {

namespace ui {
class Button;
}

struct AndroidBackButtonEvent {
    std::string Window;
    Hook<> WindowEvent;
};

class AndroidBackButton : public Component {
public:
    // The component, published at start (the last one started; cleared when it goes).
    static AndroidBackButton* Instance;

    int currentStartIndex = 0;                           // authored with the table
    std::vector<AndroidBackButtonEvent> CurrentWindows;  // scene-set

    // Position i when 0 <= i < table length, otherwise 0.
    void SetCurrentBackButton(int i);
    // The position of the first entry named i; unchanged when none is (a debug line says so).
    void SetCurrentBackButton(const std::string& i);
    void CallCurrentBackButton();
    // Runs the click listeners of an on-screen button, so an entry can reuse it.
    void InvokeButton(ui::Button* button);

protected:
    void start() override;
    void update() override;
    void onDestroy() override;
};

}  // namespace clay
