// The achievement registry, a scene component of its own object (a second
// registry destroys its whole object, so it never sits on the shared manager
// object). After every start of the scene it forwards each listed
// achievement's finishing to OnAchievementFinished(ID, reward); entries added
// later get no forwarding.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/virtual_achievement.h"
#include "platform/core/hook.h"
#include "platform/runtime/component.h"

namespace clay {

class AchievementsManager : public Component {
public:
    static AchievementsManager* instance;

    std::vector<std::shared_ptr<IntMaxAchievement>> virtualAchievements;
    Hook<const std::string&, const std::string&> OnAchievementFinished;

    // Appends "n-?" named "Achievement n", n the number of entries before it.
    void AddIntStringAchrievement(int max, const std::string& reward);
    // Fills the list up to `index` entries with (10, "100k") fillers, then
    // inserts "index-?" at `index`; later entries keep their IDs.
    void AddIntStringAchrievementAtIndex(int max, const std::string& reward, int index);
    // Removes the first occurrence.
    void DeleteItem(const std::shared_ptr<IntMaxAchievement>& item);

protected:
    void start() override;
    void lateStart() override;
    void onDestroy() override;

private:
    static std::shared_ptr<IntMaxAchievement> make(int number, int max, const std::string& reward);
    bool duplicate_ = false;
};

}  // namespace clay
