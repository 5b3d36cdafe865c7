// The picture taker on the main camera. Asked for a photograph, it cuts one
// from the next frame the camera draws (its after-draw hook runs before the
// interface is drawn, so the photograph holds the pot and its backdrop only):
// min(1500, screen width) wide, 0.75 of the screen high, centred, its bottom
// edge 0.2 of the screen height above the screen's bottom. It is written as a
// JPEG (quality 75, rows top to bottom) into the data folder and handed back
// to the flow controller that asked for it (AppManager::PhotographTaken),
// which gives it to the library and saves.
//
// A new photograph takes the next number (NextPhotographNumber: above both
// "Preview", the count of numbers handed out, absent 0, and every
// "Prev_<n>.jpg" already in the folder, so a count lost with a store moved
// aside never brings an old photograph's number back) as "Prev_<n>.jpg";
// the flow controller saves the pot and opens the library on it. When no
// number is left before the count would pass the largest int, the pot goes
// without a new photograph, with a warning.
//
// A retake (updatePic) rewrites the retaken pot's own photograph file only
// when it is a regular "Prev_<n>.jpg" directly in the data folder (not a
// link, which would write wherever it points) that no other listed pot names
// (RewritablePhotograph); any other pot gets a new number instead. The flow
// controller then gives the pot's record the new picture and the chosen
// background and reopens the library on its position.
//
// A photograph that cannot be encoded or written is a warning: the pot is
// then saved (or kept) without a photograph file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    static bool IsPhotographName(const std::string& fileName) {
        return photograph_files::isPhotographName(fileName);
    }
    // The file a retake of `pot` may write over: its own photograph, a
    // regular file (not a link) directly in the data folder whose place no
    // other pot of `listed` names (relative names, a moved folder's old
    // paths and links followed, all count). None: it takes a new number.
    static std::optional<std::string> RewritablePhotograph(
        const PotteryPoints& pot, const std::vector<PotteryPoints>& listed);
    // The number of a new photograph: at least handedOut and above every
    // photograph name in the data folder (whatever is there under it); none
    // when the count after it would not fit an int.
    static std::optional<int> NextPhotographNumber(int handedOut);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void takePhotograph();

    Handle<Camera> camera_;
    ListenerHandle afterDraw_;
};

}  // namespace clay
