/*
 * Stages an auction for one pot and then pays for it. OpenAuction fixes the pot and its whole
 * price, then AuctionSteps raises the bid in random steps until it reaches that price, with
 * DotAnim pacing the wait and LerpNumber rolling the counter. The outcome is settled from the
 * start: the bids only decide how the price is approached. CollectCoins does the real sale, adding
 * the coins and marking the pot sold in one store operation, and restores the player's progress if
 * that fails.
 */
#include "ui/ui_auction_panel.h"

#include <algorithm>
#include <cmath>

#include "economy/price_manager.h"
#include "library/data_pottery_manager.h"
#include "library/sale_price.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/text_format.h"
#include "platform/core/time.h"
#include "platform/runtime/scene_object.h"
#include "platform/store/preference_store.h"
#include "platform/ui/text.h"
#include "ui/custom_animation.h"
#include "ui/localized_text.h"
#include "ui/store_notice.h"

namespace clay {

namespace {
constexpr float kFirstDotWait = 0.5f;
constexpr float kOneDotWait = 1.0f;
constexpr float kTwoDotsWait = 1.5f;
constexpr float kThreeDotsWait = 1.0f;
}  // namespace

// Compares in double, where each 32-bit whole number is exact. A warning goes out for NaN, a
// negative price, or one whose rounded-up value exceeds the whole result: 3e9 cannot fit in 32
// bits, so it warns. The whole result is returned either way.
std::int32_t UIAuctionPanel::SalePrice(float storedPrice, const std::string& id) {
    const double stored = storedPrice;
    const std::int32_t whole = sale_price::Whole(storedPrice);
    if (std::isnan(stored) || stored < 0.0 || std::ceil(stored) > whole)
        log::warning("The pot " + id + " has the price " + formatGeneral(storedPrice) +
                     "; it sells for " + formatInt64(whole));
    return whole;
}

void UIAuctionPanel::start() {
    for (const auto& hand : hands)
        if (CustomAnimation* animation = hand.get()) animation->setEnabled(true);
}

void UIAuctionPanel::OpenAuction(const PotteryPoints& pp) {
    object().setActive(true);
    id = pp.id;
    potteryName = pp.name;
    price = SalePrice(pp.price, pp.id);
    opened_ = true;
    paid_ = false;
    if (SceneObject* button = buttonToCellect.get()) button->setActive(false);
    if (SceneObject* mark = boughtIcon.get()) mark->setActive(false);
    startSequence(AuctionSteps());
}

void UIAuctionPanel::showCounter() {
    ui::Text* text = detText.get();
    if (!text) return;
    if (auto* number = text->getComponent<LocalizedTextNumber>())
        number->SetNumber(currentCost);
    else
        text->text = formatInt64(currentCost);
}

Sequence UIAuctionPanel::AuctionSteps() {
    // Held by value: a second auction opened meanwhile runs beside this one.
    const std::int32_t total = price;
    // A quarter of the price, at least 1, bounds each bid. For 1000 the interval is 250 and the
    // smallest bid 25; once 250 or less remains, the last step jumps to the total. For 3 the
    // interval is 1, so bids of 1 still move forward. A total of 0 skips the loop and shows the
    // button at once.
    const std::int32_t interval = std::max<std::int32_t>(1, total / 4);
    std::int32_t current = 0;
    currentCost = 0;
    showCounter();
    while (current < total) {
        if (interval < total - current) {
            const std::int32_t least = std::max<std::int32_t>(1, interval / 10);
            // With an interval of 1 both ends are equal, and there is no range to draw from.
            const std::int32_t bid = least == interval ? least : Random::range(least, interval);
            current += bid;
            // A bid above 40% of the interval gets the longer wait: with an interval of 250, more
            // than 100 means two dots.
            co_await DotAnim(static_cast<double>(interval) * 0.4 < bid ? 2 : 1);
            startSequence(LerpNumber(current));
            lowerHands();
        } else {
            current = total;
            startSequence(LerpNumber(total));
            co_await DotAnim(3);
            lowerHands();
        }
    }
    if (SceneObject* button = buttonToCellect.get()) button->setActive(true);
    if (SceneObject* mark = boughtIcon.get()) mark->setActive(true);
}

Sequence UIAuctionPanel::LerpNumber(int target) {
    // In double: a 32-bit total is exact there, so the last step shows the target itself.
    const double from = currentCost;
    float elapsed = 0.0f;
    do {
        co_await endOfFrame();
        elapsed += Time::deltaTime();
        const double k = std::min(1.0f, elapsed / kCounterTime);
        // Going from 100 to 300, half of kCounterTime shows 200. currentCost is shared state, and
        // the next counter starts from whatever it holds then.
        currentCost = static_cast<std::int32_t>(std::trunc(from + (target - from) * k));
        showCounter();
    } while (elapsed <= kCounterTime);
}

// Waits 1.5 s in all for one dot, 3 s for two and 4 s for three. With one or two dots a random
// hand goes up together with the last dot; with three none does.
Sequence UIAuctionPanel::DotAnim(int count) {
    for (SceneObject* dot : {dotOne.get(), dotTwo.get(), dotThree.get()})
        if (dot) dot->setActive(false);
    if (count < 1) co_return;
    co_await waitSeconds(kFirstDotWait);
    if (SceneObject* dot = dotOne.get()) dot->setActive(true);
    if (count == 1) raiseRandomHand();
    co_await waitSeconds(kOneDotWait);
    if (count < 2) co_return;
    if (SceneObject* dot = dotTwo.get()) dot->setActive(true);
    if (count == 2) raiseRandomHand();
    co_await waitSeconds(kTwoDotsWait);
    if (count < 3) co_return;
    if (SceneObject* dot = dotThree.get()) dot->setActive(true);
    co_await waitSeconds(kThreeDotsWait);
}

void UIAuctionPanel::raiseRandomHand() {
    if (hands.empty()) return;
    if (CustomAnimation* hand =
            hands[static_cast<size_t>(Random::range(0, static_cast<int>(hands.size())))].get())
        hand->PlayOpenAnimation();
}

void UIAuctionPanel::lowerHands() {
    for (const auto& hand : hands)
        if (CustomAnimation* animation = hand.get()) animation->PlayCloseAnimation();
}

void UIAuctionPanel::CollectCoins() {
    if (!opened_) {
        log::warning("There is no auction to collect");
        return;
    }
    if (paid_) {
        log::warning("The pot " + potteryName + "-" + id + " is sold and paid already");
        return;
    }
    PriceManager* prices = PriceManager::instance;
    DataPotteryManager* library = prices ? prices->getComponent<DataPotteryManager>() : nullptr;
    if (!prices || !prices->playerProfile || !library) {
        log::warning("No economy and library to sell the pot " + potteryName + "-" + id +
                     " through; nothing was paid");
        return;
    }
    PreferenceStore& store = PreferenceStore::shared();
    // Only a pot the library still lists is paid for, so the payout and the sale go together.
    if (store.getString(id) != DataPotteryManager::IndexEntry(potteryName, id)) {
        log::warning("The pot " + potteryName + "-" + id +
                     " is not in the library any more; nothing was paid");
        return;
    }
    // Set before the payout and taken back if the commit fails, so the player can try to collect
    // again.
    paid_ = true;
    {
        // Paid and sold in one persist, or neither, in memory too.
        const UserData before = prices->playerProfile->userSave();
        PreferenceStore::Operation sale(store);
        prices->AddCoinsContainer(price);
        library->SetPotterySold(id, potteryName);
        if (!sale.commit()) {
            // The coins were already added in memory, so the copy taken before the sale is needed
            // to undo them.
            prices->RestoreProgress(before);
            paid_ = false;
            log::warning("The sale of the pot " + potteryName + "-" + id +
                         " did not reach the disk; it stays in the library, unpaid");
            StoreNotice::Tell(StoreNotice::What::Sale);
            return;
        }
    }
    // Logged only when the store has no changes still waiting to be written.
    if (store.pendingChanges() == 0)
        log::info("Sold the pot " + id + " \"" + potteryName + "\" for " + formatInt64(price) +
                  " coins");
}

}  // namespace clay
