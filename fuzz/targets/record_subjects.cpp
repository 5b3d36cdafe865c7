/*
 * Gives the stored-record owners fixed identities and values. The preference and record keys are
 * asked of these owners, so two owners set up by the same function can stand for one owner before
 * and after a restart: what the first saves, the second reads.
 */
#include "record_subjects.h"

#include <string>

namespace clay::fuzz {
namespace {

std::shared_ptr<BaseGroupHolder> makeGroup(std::string id, std::string name, std::string tag) {
    auto group = std::make_shared<BaseGroupHolder>();
    group->_id = std::move(id);
    group->name = std::move(name);
    group->tag = std::move(tag);
    // The values rise with the index, so the elements differ in price and levels: element 2 of
    // "colors" is "colors-2", costs 300, and has group level 2 and user level 4.
    for (int i = 0; i < 3; ++i) {
        auto element = std::make_shared<CostElement>(group->_id + "-" + std::to_string(i),
                                                     "Item " + std::to_string(i));
        element->cost = i * 150;
        element->levelToUnlockByGroup = i;
        element->userLevelunlock = i * 2;
        group->elements.push_back(std::move(element));
    }
    return group;
}

}  // namespace

std::shared_ptr<BaseGroupHolder> subjectGroup() {
    return makeGroup("colors", "Glazes", "Color");
}

std::vector<std::shared_ptr<BaseGroupHolder>> subjectGroups() {
    return {subjectGroup(), makeGroup("parts", "Bodies", "Part")};
}

void setUpElement(CostElement& element) {
    element.identifier = "colors-1";
    element.Name = "Celadon";
    element.cost = 300;
    element.userLevelunlock = 2;
}

void setUpTimer(CustomTimer& timer) {
    timer.ID = "DailyReward";
    timer.hourInterval = 24;
}

void setUpAchievement(IntMaxAchievement& achievement) {
    achievement.ID = "pots-sold";
    achievement.maxAmount = 10;
    achievement.rewardOnFinished = "100k";
}

}  // namespace clay::fuzz
