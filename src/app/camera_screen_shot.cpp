#include "app/camera_screen_shot.h"

#include <algorithm>

#include "app/app_manager.h"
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

CameraScreenShot::Cut CameraScreenShot::CutFor(int screenWidth, int screenHeight) {
    const int w = std::min(kMaxPhotographWidth, screenWidth);
    const int h = static_cast<int>(static_cast<float>(screenHeight) * 0.75f);
    const int x = screenWidth / 2 - w / 2;
    const int y = static_cast<int>(static_cast<float>(screenHeight) * 0.2f);
    return {x, y, w, h};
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
    if (Camera* camera = camera_.get()) camera->afterDraw.remove(afterDraw_);
}

void CameraScreenShot::TakeScreenShot(AppManager* a) {
    takePic = true;
    app = a;
}

void CameraScreenShot::OnAfterDraw() {
    if (!takePic) return;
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
    const bool rewritesOwnFile = retake && IsPhotographFile(potteryPoints.iconImage);
    std::string path;
    if (rewritesOwnFile) {
        path = DataFolder::resolve(potteryPoints.iconImage)->string();
    } else {
        if (retake && !potteryPoints.iconImage.empty())
            log::warning("The photograph \"" + potteryPoints.iconImage + "\" of the pot \"" +
                         potteryPoints.name +
                         "\" is not one of the game's photograph files; the retake gets a new one");
        store.setInt(kPreviewKey, handedOut + 1);
        store.persist();
        path = PhotographPath(handedOut);
    }

    bool written = false;
    if (!bytes) {
        log::warning("The photograph could not be encoded: " + bytes.error());
    } else if (auto status = files::writeAtomic(path, *bytes); !status) {
        log::warning("The photograph \"" + path + "\" could not be written: " + status.error());
    } else {
        written = true;
    }

    TakenPhotograph photograph;
    photograph.picture = std::move(picture);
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
