// The picture taker: where a photograph is cut, the file it is written to and
// which way up, the save and library opening that follow, retakes (which file
// they rewrite, and that an abandoned one ends), and photographs that cannot
// be written.
#include "app/camera_screen_shot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/jpeg.h"
#include "platform/store/files.h"
#include "shell_scene.h"

namespace clay {
namespace {

using testing::ShellScene;

// Each expected cut starts a fifth of the height up, is three quarters of the height tall and is
// centred across. For 2000 x 1200 that gives y = 1200 / 5 = 240, height 900 and x = (2000 - 1500)
// / 2 = 250.
TEST(PhotographCut, TakesTheMiddleFromAFifthOfTheHeightUp) {
    struct Case {
        int width, height;
        CameraScreenShot::Cut cut;
    };
    // Both portrait sizes keep their full width, so x is 0. In the last case 1501 / 2 and 1500 / 2
    // both come to 750, so x is 0 again and one column is left out.
    const Case cases[] = {
        {2000, 1200, {250, 240, 1500, 900}},
        {540, 960, {0, 192, 540, 720}},
        {1080, 1920, {0, 384, 1080, 1440}},
        {1501, 1000, {0, 200, 1500, 750}},  // halves truncated each
    };
    for (const Case& c : cases)
        EXPECT_EQ(CameraScreenShot::CutFor(c.width, c.height), c.cut) << c.width << "x" << c.height;
}

// A shell scene past its start-up, with the steps a photograph test repeats. Settling in the
// constructor means the library is loaded before a test takes or counts anything.
struct Photographs {
    ShellScene s;
    Photographs() { s.settle(); }

    // Takes one (new or retake) photograph and lets the library open.
    void take() {
        // The pixels are read back while a frame is drawn, so one frame has to run after the
        // request before the transition to the library is waited out.
        s.app->TakeScreenShot();
        s.h.frame();
        s.throughTransition();
        s.h.frames(5);  // the list is built one entry a frame
    }
    // Gives an empty image both when the file cannot be read and when it does not decode, so a
    // check for a non-empty result covers the two at once.
    Image read(const std::string& path) const {
        auto bytes = files::readWhole(path);
        if (!bytes) return {};
        auto image = jpeg::decode(*bytes);
        return image ? *image : Image{};
    }
    // Finds the highlighted library entry by its "Selected" child and returns its position in the
    // list, or -1 when none is lit. The entry template sits outside the holder and is not counted.
    int selectedEntry() {
        for (int i = 0; i < s.holder().childCount(); ++i)
            if (s.holder().child(i)->findChild("Selected")->activeSelf()) return i;
        return -1;
    }
    // Selects the entry and presses the retake button, then waits until the camera is open. No
    // photograph is taken here: a test either calls take() next or leaves the camera to abandon
    // the retake.
    void retake(int entry) {
        s.holder().child(entry)->getComponent<ui::Button>()->onClick.invoke();
        s.screens->screeenShotPotteryButton->onClick.invoke();
        s.throughTransition();
    }
    // The stored count is the number the next photograph would get, so it is 1 once Prev_0.jpg is
    // written; an absent key reads as 0.
    int handedOut() const { return s.store().getInt(CameraScreenShot::kPreviewKey, 0); }
};

TEST(Photograph, ANewOneIsWrittenTopDownSavesThePotAndOpensTheLibraryOnIt) {
    Photographs p;
    p.take();
    // Exactly one read-back per photograph, although the renderer's hook runs on every frame.
    ASSERT_EQ(p.s.renderer.reads.size(), 1u);
    const auto& read = p.s.renderer.reads[0];
    EXPECT_EQ(CameraScreenShot::Cut({read.x, read.y, read.width, read.height}),
              CameraScreenShot::CutFor(540, 960));
    const std::string path = CameraScreenShot::PhotographPath(0);
    EXPECT_TRUE(path.ends_with("/Prev_0.jpg"));
    EXPECT_EQ(p.handedOut(), 1);

    const Image jpeg = p.read(path);
    ASSERT_EQ(jpeg.width, 540);
    ASSERT_EQ(jpeg.height, 720);
    // Samples column 270, the middle of 540, in rows 10 and 700 of 720. The renderer paints rows 0
    // to 359 red and the rest blue at 220, so a picture written upside down would swap the two;
    // the limit of 180 leaves room for JPEG loss.
    const std::uint8_t* top = jpeg.pixels.data() + jpeg.rowBytes() * 10 + 4 * 270;
    const std::uint8_t* bottom = jpeg.pixels.data() + jpeg.rowBytes() * 700 + 4 * 270;
    EXPECT_GT(top[0], 180) << "the upper half of the cut is the top of the file";
    EXPECT_GT(bottom[2], 180);

    ASSERT_EQ(p.s.library->potteries.size(), 1u);
    EXPECT_EQ(p.s.library->potteries[0].iconImage, path);
    EXPECT_EQ(p.s.library->potteryIconPath, path);
    EXPECT_EQ(p.s.backIndex(), AppManager::kBackLibrary);
    EXPECT_EQ(p.selectedEntry(), 0);

    // The library is still open here: a second photograph without a retake adds a second pot under
    // the next number.
    p.take();
    EXPECT_EQ(p.handedOut(), 2);
    ASSERT_EQ(p.s.library->potteries.size(), 2u);
    EXPECT_EQ(p.s.library->potteries[1].iconImage, CameraScreenShot::PhotographPath(1));
    EXPECT_EQ(p.selectedEntry(), 1) << "the library opens on the pot just saved";
}

TEST(Photograph, ARetakeRewritesThePotsOwnFileAndReopensItsPlace) {
    Photographs p;
    p.take();
    p.take();
    p.retake(0);
    EXPECT_EQ(p.s.backIndex(), AppManager::kBackCamera);
    // Changes the background and the green tone between the two photographs, so that both the
    // record and the picture can be told from the first version.
    p.s.library->backgroundID = "bench~Workshop~0";
    p.s.renderer.tone = 200;
    p.take();

    const std::string first = CameraScreenShot::PhotographPath(0);
    EXPECT_EQ(p.handedOut(), 2) << "no new number";
    EXPECT_FALSE(std::filesystem::exists(CameraScreenShot::PhotographPath(2)));
    const Image rewritten = p.read(first);
    ASSERT_FALSE(rewritten.empty());
    // Reads the green byte of a middle pixel. The first photograph had 40 there and the retake has
    // 200, so anything above 150 can only be the new picture.
    EXPECT_GT(rewritten.pixels[rewritten.rowBytes() * 360 + 4 * 270 + 1], 150) << "the new picture";
    ASSERT_EQ(p.s.library->potteries.size(), 2u) << "no pot is added";
    EXPECT_EQ(p.s.library->potteries[0].iconImage, first);
    EXPECT_EQ(p.s.library->potteries[0].backgroundID, "bench~Workshop~0");
    EXPECT_EQ(p.selectedEntry(), 0);
    EXPECT_EQ(p.s.library->potteryIconPath, first) << "not the file numbered before it";
    // The record is rewritten in the store.
    PreferenceStore reopened(p.s.data / PreferenceStore::kFileName);
    const PotteryPoints& pot = p.s.library->potteries[0];
    EXPECT_NE(reopened.getString(DataPotteryManager::RecordKey(pot.name, pot.id))
                  .find("bench~Workshop~0"),
              std::string::npos);
}

// In each case the record names no file that a retake may rewrite, so the photograph takes number
// 0 from the unused count, the record moves to it, and whatever the old name pointed at stays.
TEST(Photograph, ARetakeOfAPotWithoutAFileOfOursGetsANewFile) {
    struct Case {
        const char* name;
        std::string iconImage;  // "" none; otherwise a path the record names
    };
    testing::TempFolder elsewhere;
    const Case cases[] = {
        {"no photograph", ""},
        {"the store's own file", "prefs.sqlite3"},
        {"a photograph outside the data folder", (elsewhere / "Prev_0.jpg").string()},
        {"a file of another name", "notes.jpg"},
    };
    for (const Case& c : cases) {
        Photographs p;
        p.s.savePot("Plain");
        PotteryPoints pot = p.s.library->potteries[0];
        std::string named = c.iconImage;
        // Bare names are placed in the data folder; the path in the other temporary folder is
        // already absolute and is kept.
        if (!named.empty() && !named.starts_with("/")) named = (p.s.data / named).string();
        if (!named.empty() && !std::filesystem::exists(named))
            (void)files::writeAtomic(named, std::string("keep me"));
        pot.iconImage = named;
        p.s.library->Updatepotterypoint(pot);

        p.s.app->OpenLibrary();
        p.s.throughTransition();
        p.s.h.frames(3);
        p.retake(0);
        p.take();
        const std::string fresh = CameraScreenShot::PhotographPath(0);
        EXPECT_EQ(p.handedOut(), 1) << c.name;
        EXPECT_TRUE(std::filesystem::exists(fresh)) << c.name;
        EXPECT_EQ(p.s.library->potteries[0].iconImage, fresh) << c.name;
        if (!named.empty()) {
            auto bytes = files::readWhole(named);
            ASSERT_TRUE(bytes.ok()) << c.name;
            // Looks only for the two bytes that open a JPEG, since the store's own file may
            // rightly change during the test and could not be compared byte for byte.
            const bool jpeg = bytes->size() > 2 && (*bytes)[0] == 0xFF && (*bytes)[1] == 0xD8;
            EXPECT_FALSE(jpeg) << c.name << ": not written over";
        }
    }
}

// A retake never writes over another pot's photograph: not through a link,
// not through a moved folder's old path that the look-up maps here, not
// through a relative name.
TEST(Photograph, ARetakeNeverWritesOverAnotherPotsPhotograph) {
    const struct {
        const char* what;
        bool link;              // the pot's own Prev_0.jpg becomes a link to Prev_1.jpg
        std::string iconImage;  // else the path its record names
    } cases[] = {
        {"a link to the other's file", true, ""},
        {"a moved folder's old path", false, "/nowhere/old/Prev_1.jpg"},
        {"that path as the loader lists it, in this folder", false, "<folder>/Prev_1.jpg"},
        {"a relative name", false, "Prev_1.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Photographs p;
        p.take();
        p.take();
        const std::string own = CameraScreenShot::PhotographPath(0);
        const std::string other = CameraScreenShot::PhotographPath(1);
        // Kept from before the retake, so that any write to the other pot's file shows up as a
        // difference.
        const auto othersBytes = files::readWhole(other);
        ASSERT_TRUE(othersBytes.ok());
        PotteryPoints pot = p.s.library->potteries[0];
        if (c.link) {
            // The pot's own photograph has to go first, as a symlink cannot be created over an
            // existing name.
            std::filesystem::remove(own);
            std::filesystem::create_symlink(other, own);
        } else {
            // "<folder>/" is 9 characters long, so substr(9) leaves "Prev_1.jpg", which is then
            // joined to this scene's data folder. The folder is new for each case and cannot be
            // written in the table.
            pot.iconImage = c.iconImage.starts_with("<folder>/")
                                ? (p.s.data / c.iconImage.substr(9)).string()
                                : c.iconImage;
            ASSERT_TRUE(p.s.library->Updatepotterypoint(pot));
        }
        p.retake(0);
        // With the first tone the retake would produce the same picture as the other pot's, and
        // writing over it would go unnoticed.
        p.s.renderer.tone = 200;
        p.take();
        EXPECT_TRUE(*files::readWhole(other) == *othersBytes) << "the other pot's photograph";
        // Two photographs used numbers 0 and 1, so the retake gets 2 and the count moves to 3.
        EXPECT_EQ(p.handedOut(), 3) << "a new number";
        EXPECT_EQ(p.s.library->potteries[0].iconImage, CameraScreenShot::PhotographPath(2));
        EXPECT_EQ(p.s.library->potteries[1].iconImage, other);
        if (c.link) {
            EXPECT_TRUE(std::filesystem::is_symlink(own)) << "the link is not followed";
        }
    }
}

// The retake flag has to be cleared on the way out of the camera. If it stayed set, the next
// photograph, of a new pot, would be taken as a retake of pot 0 and no second pot would be saved.
TEST(Photograph, LeavingTheCameraWithoutAPhotographEndsTheRetake) {
    Photographs p;
    p.take();
    p.retake(0);
    ASSERT_TRUE(p.s.picture->updatePic);
    p.s.app->BackToMainMenu();
    p.s.throughTransition();
    EXPECT_FALSE(p.s.picture->updatePic);

    p.s.app->StartNewPottery(true);
    p.s.throughTransition();
    p.s.app->OpenCamera();
    p.s.throughTransition();
    p.take();
    EXPECT_EQ(p.s.library->potteries.size(), 2u) << "the new pot is saved";
    EXPECT_EQ(p.handedOut(), 2);
    EXPECT_EQ(p.s.library->potteries[0].iconImage, CameraScreenShot::PhotographPath(0));
    EXPECT_EQ(p.s.library->potteries[1].iconImage, CameraScreenShot::PhotographPath(1));
}

// A new photograph never replaces what is in the folder: the count left by a
// store moved aside (or none), old photographs and anything else under a
// photograph's name are stepped over, and a count at its end gives none.
TEST(Photograph, ANewOneNeverTakesTheNameOfWhatIsInTheFolder) {
    // The new number is the larger of the stored count and one past the highest number in the
    // folder. With no count and Prev_0 and Prev_3 present it is 4, Prev_x having no number; a
    // count of 7 beats Prev_2 and stays 7.
    const struct {
        const char* what;
        std::optional<int> handedOut;  // "Preview"; none: absent
        std::vector<std::string> inTheFolder;
        std::optional<int> number;  // of the new photograph; none: no photograph
    } cases[] = {
        {"a store moved aside", std::nullopt, {"Prev_0.jpg", "Prev_3.jpg", "Prev_x.jpg"}, 4},
        {"a count ahead of the files", 7, {"Prev_2.jpg"}, 7},
        {"a folder in the way", 0, {"Prev_0.jpg/"}, 1},
        {"a count at its end", 2147483647, {}, std::nullopt},
        {"a file numbered past int", 0, {"Prev_99999999999.jpg"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Photographs p;
        // An absent count is left unset instead of being written as 0, so the first case really
        // runs without the key.
        if (c.handedOut) p.s.store().setInt(CameraScreenShot::kPreviewKey, *c.handedOut);
        for (const std::string& name : c.inTheFolder) {
            // A trailing slash in the table marks a folder to create instead of a file.
            if (name.ends_with("/"))
                std::filesystem::create_directory(p.s.data / name);
            else
                ASSERT_TRUE(files::writeAtomic(p.s.data / name, std::string("an old one")));
        }
        p.take();
        ASSERT_EQ(p.s.library->potteries.size(), 1u) << "the pot is saved either way";
        for (const std::string& name : c.inTheFolder) {
            if (name.ends_with("/"))
                EXPECT_TRUE(std::filesystem::is_directory(p.s.data / name));
            else
                EXPECT_EQ(*files::readWholeText(p.s.data / name), "an old one") << name;
        }
        if (c.number) {
            const std::string path = CameraScreenShot::PhotographPath(*c.number);
            EXPECT_EQ(p.s.library->potteries[0].iconImage, path);
            EXPECT_FALSE(p.read(path).empty());
            // A photograph moves the count to one past its own number, so number 4 leaves 5,
            // whatever the count was before.
            EXPECT_EQ(p.handedOut(), *c.number + 1);
        } else {
            // Without a number the pot is still saved, but with no picture path, and the reason
            // goes to the log.
            EXPECT_TRUE(p.s.library->potteries[0].iconImage.empty());
            EXPECT_TRUE(p.s.h.log().contains("No photograph number is left"));
            EXPECT_EQ(p.handedOut(), c.handedOut.value_or(0)) << "the count does not overflow";
        }
    }
}

}  // namespace
}  // namespace clay
