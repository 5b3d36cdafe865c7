/*
 * Turns a request for a photograph into one file and one hand-over. The request is only a flag;
 * the camera's after-draw hook clears it and does the work, so the picture comes from a drawn
 * frame. The path is settled before anything is written, and a failure at either step leaves the
 * result's path empty while the picture still goes to the app manager. The retake fields
 * (updatePic, potteryPoints, index) are read when the frame is drawn, so they must be set before
 * that.
 */
#include "app/camera_screen_shot.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>

#include "app/app_manager.h"
#include "library/data_pottery_manager.h"
#include "platform/codec/jpeg.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/photograph.h"
#include "platform/render/texture.h"
#include "platform/runtime/scene_object.h"
#include "platform/store/data_folder.h"
#include "platform/store/files.h"
#include "platform/store/preference_store.h"

namespace clay {

// On a 1920 by 1080 screen this gives w = 1500, h = 810, x = 960 - 750 = 210 and y = 216, so the
// top edge is at 1026. On a screen 1500 wide or less, w is the full width. Fractions are cut off,
// not rounded.
CameraScreenShot::Cut CameraScreenShot::CutFor(int screenWidth, int screenHeight) {
    const int w = std::min(kMaxPhotographWidth, screenWidth);
    const int h = static_cast<int>(static_cast<float>(screenHeight) * 0.75f);
    const int x = screenWidth / 2 - w / 2;
    const int y = static_cast<int>(static_cast<float>(screenHeight) * 0.2f);
    return {x, y, w, h};
}

namespace {

// Where a stored photograph path leads in the data folder, without following
// links: relative paths count from the folder, and a path elsewhere whose
// name is a photograph's is looked up by that name here, as the library's
// loader does for a folder that has moved.
std::filesystem::path photographPlace(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path& folder = DataFolder::path();
    fs::path place = fs::path(path).is_absolute() ? fs::path(path) : folder / path;
    // Without this, "sub/../Prev_3.jpg" would have a parent other than the folder and fail the
    // comparisons made on parent_path.
    place = place.lexically_normal();
    if (place.parent_path() != folder && CameraScreenShot::IsPhotographName(place.filename()))
        place = folder / place.filename();
    return place;
}

// The same place with every link followed, for comparing where two paths end.
std::filesystem::path endOf(const std::filesystem::path& place) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(place, error);
    // A place that cannot be resolved is compared as it stands.
    return error ? place : resolved;
}

}  // namespace

std::optional<std::string> CameraScreenShot::RewritablePhotograph(
    const PotteryPoints& pot, const std::vector<PotteryPoints>& listed) {
    namespace fs = std::filesystem;
    if (pot.iconImage.empty()) return std::nullopt;
    const fs::path place = photographPlace(pot.iconImage);
    if (place.parent_path() != DataFolder::path() || !IsPhotographName(place.filename()))
        return std::nullopt;
    std::error_code error;
    // symlink_status looks at the entry itself, so a link is not taken for the file it points to.
    // A file that is missing is refused too, and the retake then gets a new number.
    if (fs::symlink_status(place, error).type() != fs::file_type::regular) return std::nullopt;
    for (const PotteryPoints& other : listed) {
        if (other.id == pot.id || other.iconImage.empty()) continue;
        const fs::path theirs = photographPlace(other.iconImage);
        // The first test finds a record with the same place; the second finds one whose path
        // reaches this file through a link.
        if (theirs == place || endOf(theirs) == place) return std::nullopt;
    }
    return place.string();
}

// With handedOut 5 and "Prev_7.jpg" in the folder the result is 8; with handedOut 9 it is 9. A
// negative count is taken as 0.
std::optional<int> CameraScreenShot::NextPhotographNumber(int handedOut) {
    long long next = std::max(0, handedOut);
    std::error_code error;
    // A folder that cannot be opened gives an empty loop, and the number then rests on handedOut
    // alone.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder::path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!IsPhotographName(name)) continue;
        // "Prev_" + digits + ".jpg"; a number past int counts as the largest.
        long long number = 0;
        // For "Prev_12.jpg" (11 characters) i takes 5 and 6, giving 1 and then 12, so next becomes
        // at least 13. Clamping at each digit keeps a long name from overflowing the sum.
        for (size_t i = 5; i + 4 < name.size(); ++i)
            number = std::min<long long>(number * 10 + (name[i] - '0'), INT_MAX);
        next = std::max(next, number + 1);
    }
    // "Preview" keeps the number after this one.
    if (next >= INT_MAX) return std::nullopt;
    return static_cast<int>(next);
}

void CameraScreenShot::awake() {
    Camera* camera = getComponent<Camera>();
    camera_ = camera;
    if (!camera) {
        log::warning("The picture taker on \"" + object().name() +
                     "\" has no camera beside it; it takes no photographs");
        return;
    }
    afterDraw_ = camera->afterDraw.add([this] { OnAfterDraw(); });
}

void CameraScreenShot::onDestroy() {
    // The listener captures this, so it must be removed before the component goes; the handle
    // covers a camera that went first.
    if (Camera* camera = camera_.get()) camera->afterDraw.remove(afterDraw_);
}

// A second request before the next drawn frame replaces the first one's app, and still only one
// photograph is taken.
void CameraScreenShot::TakeScreenShot(AppManager* a) {
    takePic = true;
    app = a;
}

void CameraScreenShot::OnAfterDraw() {
    if (!takePic) return;
    // Cleared before the work, so a request that ends early with a warning is not tried again on
    // the next frame.
    takePic = false;
    takePhotograph();
}

void CameraScreenShot::takePhotograph() {
    if (!app || !app->dataManager || !camera_) {
        log::warning("A photograph was asked for without the flow controller and its library");
        return;
    }
    const Cut cut = CutFor(Screen::width(), Screen::height());
    const Photograph& shot = camera_.get()->takePhotograph(cut.x, cut.y, cut.width, cut.height,
                                                           jpeg::kPhotographQuality);
    std::unique_ptr<Texture> picture = shot.texture();
    picture->name = "Photograph";
    const Result<ByteView>& bytes = shot.file();

    PreferenceStore& store = PreferenceStore::shared();
    const int handedOut = std::max(0, store.getInt(kPreviewKey, 0));
    const bool retake = updatePic;
    const std::optional<std::string> ownFile =
        retake ? RewritablePhotograph(potteryPoints, app->dataManager->potteries) : std::nullopt;
    std::string path;
    if (ownFile) {
        path = *ownFile;
    } else {
        if (retake && !potteryPoints.iconImage.empty())
            log::warning("The photograph \"" + potteryPoints.iconImage + "\" of the pot \"" +
                         potteryPoints.name +
                         "\" is not a photograph file of its own (not ours, a link, or named by "
                         "another pot too); the retake gets a new one");
        if (const std::optional<int> number = NextPhotographNumber(handedOut)) {
            // The count is stored before the file is written: a failed write uses up its number,
            // but the number is not handed out twice. Number 8 stores 9.
            store.setInt(kPreviewKey, *number + 1);
            store.persist();
            path = PhotographPath(*number);
        } else {
            log::warning("No photograph number is left (\"" + std::string(kPreviewKey) + "\" is " +
                         std::to_string(handedOut) +
                         ", or a photograph in the folder is numbered as high); the pot goes "
                         "without a new photograph");
        }
    }

    bool written = false;
    if (path.empty()) {
        // No number: nothing is written.
    } else if (!bytes) {
        log::warning("The photograph could not be encoded: " + bytes.error());
    } else if (auto status = files::writeAtomic(path, *bytes); !status) {
        log::warning("The photograph \"" + path + "\" could not be written: " + status.error());
    } else {
        written = true;
    }

    TakenPhotograph photograph;
    photograph.picture = std::move(picture);
    // After a failed write the path is blank, and a retaken record keeps the iconImage it had.
    // updatePic stays set; SetUpdatePic clears it.
    photograph.path = written ? path : std::string();
    photograph.retake = retake;
    if (retake) {
        // The retaken pot names the file written for it from now on.
        if (written) potteryPoints.iconImage = path;
        photograph.retaken = potteryPoints;
        photograph.index = index;
    }
    app->PhotographTaken(std::move(photograph));
}

}  // namespace clay
