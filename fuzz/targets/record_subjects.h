// The stored records the stored-record target loads, each set up the way a
// scene sets up its owner. The seed tool saves the same owners, so the seeds'
// keys and record keys are those the target reads.
#pragma once

#include <memory>
#include <vector>

#include "economy/base_group_holder.h"
#include "economy/cost_element.h"
#include "economy/custom_timer.h"
#include "economy/virtual_achievement.h"

namespace clay::fuzz {

// An element group of three priced elements.
std::shared_ptr<BaseGroupHolder> subjectGroup();
// The profile's groups: the one above and a second one.
std::vector<std::shared_ptr<BaseGroupHolder>> subjectGroups();
void setUpElement(CostElement& element);
void setUpTimer(CustomTimer& timer);
void setUpAchievement(IntMaxAchievement& achievement);

}  // namespace clay::fuzz
