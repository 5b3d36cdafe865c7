// The picture taker on the main camera. Asked for a photograph, it cuts one
// from the next frame the camera draws (its after-draw hook runs before the
// interface is drawn, so the photograph holds the pot and its backdrop only):
// min(1500, screen width) wide, 0.75 of the screen high, centred, its bottom
// edge 0.2 of the screen height above the screen's bottom. It is written as a
// JPEG (quality 75, rows top to bottom) into the data folder and handed back
// to the flow controller that asked for it (AppManager::PhotographTaken),
// which gives it to the library and saves.
//
// A new photograph takes the next number of "Preview" (the count of numbers
// handed out, absent 0) as "Prev_<n>.jpg"; the flow controller saves the pot
// and opens the library on it. A retake (updatePic) rewrites the retaken pot's
// own photograph file, which must be a "Prev_<n>.jpg" directly in the data
// folder; a pot without one (or whose record names any other file) gets a new
// number instead. The flow controller then gives the pot's record the new
// picture and the chosen background and reopens the library on its position.
//
// A photograph that cannot be encoded or written is a warning: the pot is
// then saved (or kept) without a photograph file.
#pragma once

#include <memory>
#include <string>

#include "catalogue/pottery_points.h"
#include "library/photograph_files.h"
#include "platform/core/hook.h"
#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"

namespace clay {

class AppManager;
class Camera;
class Texture;

// A photograph as the picture taker hands it back.
struct TakenPhotograph {
    std::unique_ptr<Texture> picture;
    std::string path;  // its file; "" when it could not be written
    // A retake: the retaken pot's record (as the library listed it) and its place in the list.
    bool retake = false;
    PotteryPoints retaken;
    int index = 0;
};

class CameraScreenShot : public Component {
public:
    static constexpr const char* kPreviewKey = "Preview";
    static constexpr int kMaxPhotographWidth = 1500;

    AppManager* app = nullptr;
    bool takePic = false;
    bool updatePic = false;
    PotteryPoints potteryPoints;
    int index = 0;

    void TakeScreenShot(AppManager* a);
    // Leaves retake mode.
    void SetUpdatePic() { updatePic = false; }
    // Called each time the camera has drawn a frame.
    void OnAfterDraw();

    // The rectangle a photograph is cut from on a screen of this size (game
    // pixels, origin bottom-left).
    struct Cut {
        int x, y, width, height;
        bool operator==(const Cut&) const = default;
    };
    static Cut CutFor(int screenWidth, int screenHeight);
    // The photograph files' names (library/photograph_files.h).
    static std::string PhotographPath(int n) { return photograph_files::path(n); }
    static bool IsPhotographFile(const std::string& path) {
        return photograph_files::isPhotographFile(path);
    }
    static bool IsPhotographName(const std::string& fileName) {
        return photograph_files::isPhotographName(fileName);
    }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void takePhotograph();

    Handle<Camera> camera_;
    ListenerHandle afterDraw_;
};

}  // namespace clay
