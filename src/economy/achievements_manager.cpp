/*
 * Keeps one registry reachable through instance and relays its achievements' finishing to a single
 * hook. start claims the instance or marks the component as a duplicate, and lateStart, which
 * relies on that result, subscribes to the entries listed by then.
 */
#include "economy/achievements_manager.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/runtime/runtime.h"

namespace clay {

AchievementsManager* AchievementsManager::instance = nullptr;

void AchievementsManager::start() {
    if (instance && instance != this) {
        // Set so that lateStart subscribes to nothing if it still runs on a registry being
        // destroyed.
        duplicate_ = true;
        object().runtime().destroy(object());
        return;
    }
    instance = this;
}

void AchievementsManager::lateStart() {
    if (duplicate_) return;
    // The callback may outlive the registry, since achievements are shared; it checks the handle
    // before using it.
    Handle<AchievementsManager> self(this);
    for (const auto& achievement : virtualAchievements) {
        if (!achievement) continue;
        // A raw pointer, because a shared one held in the achievement's own hook would keep the
        // achievement alive forever.
        IntMaxAchievement* source = achievement.get();
        achievement->OnFinishedAchievement.add([self, source](const std::string&) {
            if (AchievementsManager* registry = self.get())
                registry->OnAchievementFinished.invoke(source->ID, source->rewardOnFinished);
        });
    }
}

void AchievementsManager::onDestroy() {
    // A duplicate being destroyed must not clear the pointer to the registry in use.
    if (instance == this) instance = nullptr;
}

std::shared_ptr<IntMaxAchievement> AchievementsManager::make(int number, int max,
                                                             const std::string& reward) {
    auto achievement = std::make_shared<IntMaxAchievement>();
    achievement->ID = std::to_string(number) + "-?";
    achievement->name = "Achievement " + std::to_string(number);
    achievement->maxAmount = max;
    achievement->rewardOnFinished = reward;
    return achievement;
}

void AchievementsManager::AddIntStringAchrievement(int max, const std::string& reward) {
    virtualAchievements.push_back(make(static_cast<int>(virtualAchievements.size()), max, reward));
}

void AchievementsManager::AddIntStringAchrievementAtIndex(int max, const std::string& reward,
                                                          int index) {
    if (index < 0) {
        log::warning("No achievement can be put at " + std::to_string(index));
        return;
    }
    // With 2 entries and index 5, fillers 2, 3 and 4 are added first, which makes begin() + index
    // a valid position.
    while (virtualAchievements.size() < static_cast<size_t>(index))
        AddIntStringAchrievement(10, "100k");
    virtualAchievements.insert(virtualAchievements.begin() + index, make(index, max, reward));
}

void AchievementsManager::DeleteItem(const std::shared_ptr<IntMaxAchievement>& item) {
    // Compares pointers, not IDs; an item that is not listed changes nothing.
    const auto found = std::find(virtualAchievements.begin(), virtualAchievements.end(), item);
    if (found != virtualAchievements.end()) virtualAchievements.erase(found);
}

}  // namespace clay
