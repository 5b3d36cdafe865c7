// AppManager: the start gates and start-up records.
#include "app/app_manager.h"
#include "platform/core/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_object.h"
#include "platform/services/application.h"
#include "platform/services/clock.h"
#include "platform/store/preference_store.h"

namespace clay {
namespace {

std::string version() {
    return std::string(Application::version());
}

}  // namespace

void AppManager::debugLine(const std::string& text) const {
    if (PreferenceStore::shared().getInt(kDebugKey, 0) == 1) log::info(text);
}

// ---- start gates and records ----------------------------------------------------------------

std::string AppManager::OpenCountKey() {
    // The date and version in the key make the count start afresh each day and with each version,
    // without anything having to reset it.
    return "open_count_" + Clock::localDateText() + "_" + version();
}

std::string AppManager::BlockKey() {
    // Has no date, unlike the count's key, so a block outlasts the day but not a change of
    // version.
    return "block_forever_" + version();
}

void AppManager::countOpening() {
    PreferenceStore& store = PreferenceStore::shared();
    const std::string key = OpenCountKey();
    const int count = store.hasKey(key) ? store.getInt(key, 0) : 0;
    // The count stays at INT32_MAX instead of overflowing, which for a signed int is undefined.
    store.setInt(key, count < INT32_MAX ? count + 1 : count);
    store.persist();
}

void AppManager::selectStore() {
    PreferenceStore& store = PreferenceStore::shared();
    store.setString(kStoreKey, storeSource);
    store.persist();
    advertising.SelectIdentifiers(store.getString(kStoreKey), isDebug);
}

void AppManager::configureDebug() {
    PreferenceStore& store = PreferenceStore::shared();
    // debugLine() reads this stored value, not isDebug, so the setting takes effect there only
    // once this has run.
    store.setInt(kDebugKey, isDebug ? 1 : 0);
    store.persist();
}

bool AppManager::startGateCloses() {
    PreferenceStore& store = PreferenceStore::shared();
    const std::string key = OpenCountKey();
    // Reaching the limit is enough, not passing it. The block key is then written, so the next
    // day, when the count is new, its presence alone still closes the gate.
    const bool tooOften = store.hasKey(key) && store.getInt(key, 0) >= kOpensPerDayLimit;
    if (!tooOften && !store.hasKey(BlockKey())) return false;
    store.setInt(BlockKey(), 1);
    store.persist();
    blockedAtStart_ = true;
    log::warning("This version of the game is blocked on this device");
    object().runtime().loadScene(kBlockingScene);
    return true;
}

void AppManager::recordFirstVersion() {
    PreferenceStore& store = PreferenceStore::shared();
    // The first version recorded stays; later versions find the key and leave it.
    if (store.hasKey(kFirstVersionKey)) return;
    store.setString(kFirstVersionKey, version());
    store.persist();
}

}  // namespace clay
