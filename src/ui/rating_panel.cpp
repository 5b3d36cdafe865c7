/*
 * Drives the pop-up from star tap to closing. Start-up fills two rows of star handles by name and
 * wires the buttons; a tap then goes to SetStar, which records the rating, relights both rows and
 * enables the confirm button. SubmitStars branches on that recorded rating, and SubmitComment uses
 * the text that InPutComment stored on the latest change of the field. Both rows keep star n at
 * index n - 1, and the lighting code relies on this.
 */
#include "ui/rating_panel.h"

#include "platform/core/log.h"
#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"
#include "platform/services/device_identifier.h"
#include "platform/services/link_opener.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace clay {
namespace {
// Shared by the name lookup, the range check in SetStar and the branch in SubmitStars, so a change
// here also moves the rating that leads to the store.
constexpr int kStarCount = 5;

// Read afresh on each call, so a changed preference takes effect without a restart; an absent one
// counts as 0, which is off.
bool debugOn() {
    return PreferenceStore::shared().getInt("is_debug", 0) == 1;
}
}  // namespace

void RatingPanel::CustomInit() {
    if (initialised_) return;  // the listeners are added once
    initialised_ = true;
    if (ui::InputField* field = _playerComment.get())
        field->onValueChanged.add([this](const std::string& s) { InPutComment(s); });
    _stars.clear();
    _starsRated.clear();
    findStars(ratingHolder.get(), "ratingHolder", _stars, true);
    findStars(ratingHolderRated.get(), "ratingHolderRated", _starsRated, false);
    if (ui::Button* send = _submitButton.get()) send->onClick.add([this] { SubmitComment(); });
    if (ui::Button* confirm = _submitStars.get()) confirm->onClick.add([this] { SubmitStars(); });
    if (SceneObject* under = _underRate.get()) under->setActive(false);
    setSubmitStarsInteractable(false);
}

// Adds five entries to the row whatever is found. If "Star 3" is missing, index 2 holds an empty
// handle and "Star 4" still lands at index 3.
void RatingPanel::findStars(SceneObject* row, const char* rowName, std::vector<Handle<Star>>& into,
                            bool tappable) {
    if (!row) log::warning(std::string("The rate-us pop-up has no ") + rowName);
    for (int i = 1; i <= kStarCount; ++i) {
        const std::string name = "Star " + std::to_string(i);
        SceneObject* place = row ? row->findChild(name) : nullptr;
        Star* star = place ? place->getComponent<Star>() : nullptr;
        // Stored before the checks below, because skipping a missing star would shift the later
        // ones down.
        into.emplace_back(star);
        // A missing row has been reported once above, so its stars are not reported one by one.
        if (!row) continue;
        if (!star) {
            log::warning(std::string("The rate-us pop-up's ") + rowName + " has no " + name);
            continue;
        }
        star->SetId(i);
        if (tappable) {
            if (auto* button = place->getComponent<ui::Button>())
                button->onClick.add([this, i] { SetStar(i); });
            else
                log::warning("The rate-us pop-up's " + name +
                             " cannot be tapped: it has no button");
        }
        star->Highlight(false);
    }
}

void RatingPanel::unlightAll() {
    for (auto* row : {&_stars, &_starsRated})
        for (const auto& star : *row)
            if (Star* s = star.get()) s->Highlight(false);
}

void RatingPanel::setSubmitStarsInteractable(bool on) {
    if (ui::Button* confirm = _submitStars.get()) confirm->setInteractable(on);
}

// The old rating stays in _starsSelected, so it is the disabled button that holds back a
// confirmation until a new tap.
void RatingPanel::OnCustomEnable() {
    setSubmitStarsInteractable(false);
    unlightAll();
    if (debugOn()) log::info("on_rate_us_request " + DeviceIdentifier::get());
}

void RatingPanel::SetStar(std::int32_t id) {
    if (id < 1 || id > kStarCount) {
        log::warning("The rate-us pop-up has no star " + std::to_string(id));
        return;
    }
    _starsSelected = id;
    // Needed when the rating goes down: from 5 to 2, the loop below lights indexes 0 and 1 and
    // would leave the other three lit.
    unlightAll();
    for (auto* row : {&_stars, &_starsRated})
        for (size_t i = 0; i < row->size() && i < static_cast<size_t>(id); ++i)
            if (Star* s = (*row)[i].get()) s->Highlight(true);
    setSubmitStarsInteractable(true);
}

void RatingPanel::SubmitStars() {
    // A rating of 4 or less returns here with the pop-up still open, now on the comment panel.
    if (_starsSelected < kStarCount) {
        if (SceneObject* stars = _background.get()) stars->setActive(false);
        if (SceneObject* under = _underRate.get()) under->setActive(true);
        return;
    }
    const std::string store = PreferenceStore::shared().getString(kStoreKey, "");
    const std::string link = storeLinks.linkFor(store);
    // An empty link opens nothing, but the pop-up closes all the same.
    if (!link.empty()) LinkOpener::open(link);
    Close();
}

void RatingPanel::InPutComment(const std::string& s) {
    _comment = s;
}

void RatingPanel::SubmitComment() {
    if (debugOn()) log::info("Shoud post the comment " + _comment);
    Close();
    // Stored at once: a player who has answered is not asked again after a restart.
    auto& prefs = PreferenceStore::shared();
    prefs.setInt(kRateUsKey, kAskNoMore);
    prefs.persist();
}

void RatingPanel::Close() {
    const SceneObject* stars = _background.get();
    const SceneObject* under = _underRate.get();
    // Both flags are read before anything closes, so closing the star panel cannot change the test
    // for the comment panel. With neither shown, nothing happens.
    const bool starsShown = stars && stars->activeSelf();
    const bool commentShown = under && under->activeSelf();
    if (starsShown) PopUpPanel::Close();
    if (commentShown && object().activeInHierarchy()) startSequence(ClosePanel(_underRate, true));
}

void RatingPanel::CloseDebug() {
    if (debugOn()) log::info("on_rate_us_cancel " + DeviceIdentifier::get());
}

// --- cloning ------------------------------------------------------------------------

// The copy finds its own stars and wires its buttons when it starts.
Component* RatingPanel::cloneInto(SceneObject& copy) const {
    // initialised_ and the star rows are not copied: a copied true would make CustomInit return
    // early and leave the new buttons without listeners.
    auto& made = copy.addComponent<RatingPanel>();
    copyPopUpTo(made);
    made._playerComment = _playerComment;
    made._submitButton = _submitButton;
    made._submitStars = _submitStars;
    made.ratingHolder = ratingHolder;
    made.ratingHolderRated = ratingHolderRated;
    made._underRate = _underRate;
    made._starsSelected = _starsSelected;
    made.storeLinks = storeLinks;
    return &made;
}

// Until this runs, the handles taken over by cloneInto are the original's. A new handle field
// needs a line in both methods.
void RatingPanel::remapClonedReferences(const CloneMap& map) {
    remapPopUp(map);
    _playerComment = map.remap(_playerComment);
    _submitButton = map.remap(_submitButton);
    _submitStars = map.remap(_submitStars);
    ratingHolder = map.remap(ratingHolder);
    ratingHolderRated = map.remap(ratingHolderRated);
    _underRate = map.remap(_underRate);
}

}  // namespace clay
