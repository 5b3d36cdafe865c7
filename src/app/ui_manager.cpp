#include "app/ui_manager.h"

#include "platform/ui/button.h"

namespace clay {

void UIManager::SetLibraryButton(bool v) {
    if (libraryButtonInMainMenu) libraryButtonInMainMenu->setInteractable(v);
}

}  // namespace clay
