// The level rewards, played on the game binary by the automation names: two
// pots sold at the auction take a new player to level 2, the level-up pop-up
// shows on the main menu with the reward, and the game quits with it waiting.
// From copies of that folder: a plain collect puts the reward into the coin
// container, a doubled collect after the house's full-screen advert twice the
// reward, and a restart after either offers nothing again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/scripted_run.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

using testing::at;
using testing::expect;
using testing::shows;
using testing::tap;

class LevelRewards : public ::testing::Test {
protected:
    // One run of the game on `folderName` with the script; its exit code.
    // The adverts that pace catalogue choices are off (a negative interval),
    // so only the level-up pop-up's own advert shows.
    int play(const std::string& name, const std::string& folderName,
             const std::vector<std::string>& script) {
        std::ofstream(folder / "remote.json") << R"({"googleplay_interstitial_in_offset":-1})";
        const testing::ProgramRun run =
            testing::playScript(folder.path(), script,
                                "--size 270x480 --seed 7 --log-info --remote-settings " +
                                    (folder / "remote.json").string(),
                                {.name = name, .dataDir = folder / folderName});
        log = run.err;
        return run.exitCode;
    }

    testing::TempFolder folder;
    std::string log;
};

// From the main menu at t: a preset shape, fired, saved with a name and sold
// at once; the auction's coins collected by t + 46.5, back on the main menu.
std::vector<std::string> sellAPot(double t, const std::string& name) {
    return {
        tap(t, "NewPotButton"),
        tap(t + 0.9, "PresetStrip/Element5"),
        tap(t + 2.8, "FireButton"),
        expect(t + 9.3, "active", "CustomizationPanel"),
        tap(t + 9.4, "CameraButton"),
        tap(t + 10.3, "SaveButton"),
        expect(t + 10.9, "active", "SavePopUp"),
        tap(t + 11.0, "PotNameField"),
        at(t + 11.1, "\"text\":\"" + name + "\""),
        tap(t + 11.3, "SaveAndSellButton"),
        expect(t + 12.0, "active", "Auction"),
        expect(t + 45.0, "active", "CollectButton"),
        tap(t + 45.1, "CollectButton"),
    };
}

TEST_F(LevelRewards, TwoSalesReachLevelTwoAndItsRewardIsCollectedOncePlainOrDoubled) {
    // ---- a new player sells two pots ------------------------------------------------------
    std::vector<std::string> sales = {
        tap(0.5, "AcceptButton"),
        shows(1.6, "ExpBar/LevelText", "Level 1"),
        shows(1.6, "ExpBar/ExpText", "0 / 75"),
    };
    for (const auto& lines : {sellAPot(1.7, "One"), sellAPot(48.4, "Two")})
        sales.insert(sales.end(), lines.begin(), lines.end());
    const std::vector<std::string> end = {
        expect(95.2, "active", "MainMenu"),
        expect(95.2, "active", "LevelUpPopUp"),
        shows(95.2, "ExpBar/LevelText", "Level 2"),
        shows(95.2, "LevelUpPopUp/LevelNumber", "2"),
        // The reward of reaching level 2: R(2) / (1 + 3) = 150 / 4.
        shows(95.2, "LevelUpPopUp/Reward/Number", "37"),
        at(95.3, "\"quit\":true"),
    };
    sales.insert(sales.end(), end.begin(), end.end());
    ASSERT_EQ(play("sales", "data", sales), 0) << log;

    std::int64_t sold = 0;
    const std::regex line(R"(Sold the pot \d+ "[^"]*" for (\d+) coins)");
    for (auto m = std::sregex_iterator(log.begin(), log.end(), line); m != std::sregex_iterator();
         ++m)
        sold += std::stoll((*m)[1]);
    ASSERT_GE(sold, 75) << "two sales reach level 2:\n" << log;
    ASSERT_LT(sold, 75 + 150) << "and no further";
    for (const char* copy : {"plain", "doubled"})
        std::filesystem::copy(folder / "data", folder / copy,
                              std::filesystem::copy_options::recursive);

    // ---- the waiting reward is offered at the next start; a plain collect ------------------
    const std::string plain = std::to_string(sold + 37);
    ASSERT_EQ(play("plain", "plain",
                   {
                       expect(1.0, "active", "LevelUpPopUp"),
                       shows(1.0, "LevelUpPopUp/Reward/Number", "37"),
                       shows(1.0, "MainMenu/CoinContainerButton/Number", std::to_string(sold)),
                       tap(1.1, "LevelUpCollectButton"),
                       expect(1.6, "inactive", "LevelUpPopUp"),
                       shows(1.6, "MainMenu/CoinContainerButton/Number", plain),
                       at(1.7, "\"quit\":true"),
                   }),
              0)
        << log;

    // ---- the doubled collect, after the advert has been shown and closed -------------------
    const std::string doubled = std::to_string(sold + 2 * 37);
    ASSERT_EQ(play("doubled", "doubled",
                   {
                       expect(1.0, "active", "LevelUpPopUp"),
                       expect(1.2, "interactable", "LevelUpDoubleButton"),
                       tap(1.3, "LevelUpDoubleButton"),
                       expect(1.5, "active", "InterstitialCloseButton"),
                       shows(1.5, "MainMenu/CoinContainerButton/Number", std::to_string(sold)),
                       tap(1.6, "InterstitialCloseButton"),
                       expect(2.2, "inactive", "LevelUpPopUp"),
                       shows(2.2, "MainMenu/CoinContainerButton/Number", doubled),
                       at(2.3, "\"quit\":true"),
                   }),
              0)
        << log;

    // ---- after a restart neither is offered again --------------------------------------------
    for (const auto& [copy, coins] : {std::pair{"plain", plain}, std::pair{"doubled", doubled}}) {
        ASSERT_EQ(play(std::string("again-") + copy, copy,
                       {
                           expect(1.0, "active", "MainMenu"),
                           expect(2.0, "inactive", "LevelUpPopUp"),
                           shows(2.0, "MainMenu/CoinContainerButton/Number", coins),
                           shows(2.0, "ExpBar/LevelText", "Level 2"),
                           at(2.1, "\"quit\":true"),
                       }),
                  0)
            << copy << "\n"
            << log;
    }
}

}  // namespace
}  // namespace clay
