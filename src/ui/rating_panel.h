// RatingPanel: the rate-us pop-up, a queued pop-up (PopUpPanel). The player
// taps one of five stars in ratingHolder; the second row, ratingHolderRated,
// shows the same rating and is only looked at. Confirming five stars opens
// the game's page in the store of this build ("store" preference, links from
// StoreLinks, through the platform's LinkOpener) and closes the pop-up; fewer
// stars swap the star panel (_background) for the comment panel _underRate.
// Sending a comment stores 10 under "RateUs", which ends the asking, and the
// comment itself goes nowhere.
//
// Stars are found at start by name, "Star 1" to "Star 5", in both rows; a
// missing star (or one without a Star) is a warning and an empty place in its
// row, so the others keep their numbers. _starsSelected is kept across
// openings, but each opening unlights the stars and disables the confirm
// button until a star is tapped. Debug lines are written while the "is_debug"
// preference holds 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/trackable.h"
#include "ui/pop_up_panel.h"
#include "ui/star.h"
#include "ui/store_links.h"

namespace clay {

namespace ui {
class Button;
class InputField;
}  // namespace ui

class RatingPanel : public PopUpPanel {
public:
    static constexpr const char* kRateUsKey = "RateUs";
    static constexpr const char* kStoreKey = "store";
    static constexpr int kAskNoMore = 10;

    Handle<ui::InputField> _playerComment;  // scene-set
    Handle<ui::Button> _submitButton;       // scene-set
    Handle<ui::Button> _submitStars;        // scene-set
    Handle<SceneObject> ratingHolder;       // scene-set
    Handle<SceneObject> ratingHolderRated;  // scene-set
    Handle<SceneObject> _underRate;         // scene-set
    std::vector<Handle<Star>> _stars;       // stars 1 to 5 (empty where one is missing)
    std::vector<Handle<Star>> _starsRated;
    std::string _comment;
    std::int32_t _starsSelected = 0;
    StoreLinks storeLinks;

    void CustomInit();
    void OnCustomEnable() override;
    void SetStar(std::int32_t id);
    void SubmitStars();
    void InPutComment(const std::string& s);
    void SubmitComment();
    // Closes whichever panel is shown: the star panel closes the whole pop-up
    // (the base's Close), the comment panel closes itself and the pop-up.
    void Close() override;
    void CloseDebug();

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

protected:
    void start() override { CustomInit(); }

private:
    void findStars(SceneObject* row, const char* rowName, std::vector<Handle<Star>>& into,
                   bool tappable);
    void unlightAll();
    void setSubmitStarsInteractable(bool on);
    bool initialised_ = false;
};

}  // namespace clay
