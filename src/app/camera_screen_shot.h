// The picture taker on the main camera. Asked for a photograph, it cuts one
// from the next frame the camera draws (its after-draw hook runs before the
// interface is drawn, so the photograph holds the pot and its backdrop only):
// min(1500, screen width) wide, 0.75 of the screen high, centred, its bottom
// edge 0.2 of the screen height above the screen's bottom. It is written as a
// JPEG (quality 75, rows top to bottom) into the data folder and handed to the
// library manager as its last photograph.
//
// A new photograph takes the next number of "Preview" (the count of numbers
// handed out, absent 0) as "Prev_<n>.jpg", saves the pot and opens the library
// on it. A retake (updatePic) rewrites the retaken pot's own photograph file,
// which must be a "Prev_<n>.jpg" directly in the data folder; a pot without
// one (or whose record names any other file) gets a new number instead. The
// pot's record then takes the new picture and the chosen background, and the
// library reopens on its position.
//
// A photograph that cannot be encoded or written is a warning: the pot is
// then saved (or kept) without a photograph file.
#pragma once

#include <string>

#include "catalogue/pottery_points.h"
#include "platform/core/hook.h"
#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"

namespace clay {

class AppManager;
class Camera;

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
    // "<data folder>/Prev_<n>.jpg".
    static std::string PhotographPath(int n);
    // Whether `path` names a photograph file of ours: "Prev_<n>.jpg" directly in the data folder.
    static bool IsPhotographFile(const std::string& path);
    // "Prev_" + decimal digits + ".jpg": the name of a photograph this class writes.
    static bool IsPhotographName(const std::string& fileName);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void takePhotograph();

    Handle<Camera> camera_;
    ListenerHandle afterDraw_;
};

}  // namespace clay
