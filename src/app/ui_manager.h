// The screen manager, one component on the shared manager object. It shows
// and hides the panels of each mode, runs the black overlay fade that every
// change of mode uses, builds the library list (one entry per saved pot, one
// entry a frame) and wires each entry's selection, sale and retake, keeps the
// coin counters up to date, and sets whether the main menu's continue and
// library buttons can be pressed.
//
// Fading(time, on) is a timed sequence callers may wait for: from clear to
// black (on) or back, linear over `time` seconds of frame time, written at the
// end of each frame; the overlay's colour is not touched before the first
// frame ends and the last value written is the end value. Several fades may
// run at once; the last write of a frame wins. While a fade to black runs (and
// while anyone holds an InputHold) the overlay takes every tap, so the buttons
// of a screen that is being left act once.
//
// The library list: entries are copies of the `libraryButton` template under
// `libraryHolder` (children "Text", "Mask/Image", "Selected"), reused between
// visits; entries past the list's length stay hidden. The list is read again
// at every step, so pots the library loader appends meanwhile are listed.
// After the build the entry at `openLast` is selected (none when it lies
// outside the list) and the content is stretched to hold every entry.
//
// The rate-us pop-up must not sit under the edit canvas (a warning at start-up
// says so): it is offered while the edit canvas is about to be hidden.
//
// Scene-set references live as long as the scene; a missing one is skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "catalogue/catalogue_holders.h"
#include "catalogue/pottery_points.h"
#include "platform/core/color.h"
#include "platform/runtime/component.h"

namespace clay {

class AppManager;
class RatingPanel;
class SceneObject;
class UIAuctionPanel;
class UIEditPottery;

namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

class UIManager : public Component {
public:
    using ViewAction = std::function<void(const PotteryPoints&)>;

    UIEditPottery* editCanvas = nullptr;             // scene-set
    RatingPanel* rateUs = nullptr;                   // scene-set
    SceneObject* mainMenuCanvas = nullptr;           // scene-set
    SceneObject* mainMenu = nullptr;                 // scene-set
    SceneObject* libraryMenu = nullptr;              // scene-set
    SceneObject* viewerMenu = nullptr;               // scene-set
    SceneObject* settingPage = nullptr;              // scene-set
    UIAuctionPanel* auctionPanel = nullptr;          // scene-set
    ui::RectTransform* libraryHolder = nullptr;      // scene-set: with a grid layout
    ui::Button* sellPotteryButton = nullptr;         // scene-set
    ui::Button* sellOpenPanel = nullptr;             // scene-set
    ui::Button* screeenShotPotteryButton = nullptr;  // scene-set
    SceneObject* libraryButton = nullptr;            // scene-set: the entry template
    std::vector<ui::Text*> coinCointainerText;       // each with a LocalizedTextNumber
    std::vector<ui::Text*> coinText;
    ui::Image* fadeOverLap = nullptr;               // scene-set
    ui::Button* continueButton = nullptr;           // scene-set
    ui::Button* libraryButtonInMainMenu = nullptr;  // scene-set

    // ---- panels ------------------------------------------------------------------
    void OpenMainMenu();
    void BackToMainMenu();
    void OpenViewer();
    void OpenLibrary();
    void OpenSettings();
    void OpenAuction(const PotteryPoints& pp);
    void OpenEditMenu(PredefineShapesHolder& predefineShapes);
    void OpenCustomuzationMenu();
    // The camera panel on `potteryPattern`, backdrop `item` of it chosen and
    // its tab (`category` of the backdrop row) marked.
    void OpenCameraPic(const TextureList& potteryPattern, int category = 0, int item = 0);
    void UpdateToParts(PartHolder& ph);
    void UpdateToColors(const std::vector<Color>& colours);
    void UpdateToPatterns(const TextureList& ph);

    void SetContinueButton(bool v);
    void SetLibraryButton(bool v);
    void UpdateCoinContainer(std::int64_t i);
    void UpdateCoins(std::int64_t i);

    // ---- fades -------------------------------------------------------------------
    Sequence Fading(float time, bool on);
    // Start a fade without waiting; the handle lets a caller wait after all.
    SequenceHandle StartFading(float time);
    SequenceHandle StopFading(float time);
    SequenceHandle StartFade(float time, bool on);

    // While one lives, the overlay takes every tap.
    class InputHold {
    public:
        explicit InputHold(UIManager& screens);
        ~InputHold();
        InputHold(const InputHold&) = delete;
        InputHold& operator=(const InputHold&) = delete;

    private:
        Handle<UIManager> screens_;
    };
    std::unique_ptr<InputHold> holdInput() { return std::make_unique<InputHold>(*this); }
    bool inputHeld() const { return inputHolds_ > 0; }

    // ---- library list ------------------------------------------------------------
    // `potteryPoints` is the library's own list, read as it grows.
    void PopulateLibrary(const std::vector<PotteryPoints>* potteryPoints, ViewAction viewPottery,
                         AppManager* app, int openLast);
    Sequence ListBuilder(const std::vector<PotteryPoints>* potteryPoints, ViewAction viewPottery,
                         AppManager* app, int openLast);
    bool isBuildingLibrary() const;

protected:
    void awake() override;

private:
    void selectEntry(SceneObject* entry, const PotteryPoints& p, const ViewAction& viewPottery,
                     AppManager* app);
    void fillEntry(SceneObject& entry, const PotteryPoints& p) const;
    void stretchLibrary(int count) const;
    void applyInputHold();

    int inputHolds_ = 0;
    SequenceHandle listBuilder_;
};

}  // namespace clay
