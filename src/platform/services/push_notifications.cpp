/*
 * Delivers tokens and messages through the main-loop queue instead of calling listeners directly.
 * A token post carries only the listener's id, which is looked up again on delivery, while a
 * message goes to the hook's listeners. The posted callbacks hold a plain pointer to the service,
 * so it must still exist when the queue runs them.
 */
#include "platform/services/push_notifications.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "platform/core/log.h"
#include "platform/services/main_loop_queue.h"

namespace clay {
namespace {
// 32 hexadecimal digits from the system's entropy, so the game's seeded generator is not drawn on.
std::string randomHex() {
    std::random_device device;
    std::string text;
    for (int i = 0; i < 4; ++i) {
        // Eight digits and the terminating zero; %08x pads, so 0x1f gives "0000001f" and the
        // length stays 32.
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
        text += part;
    }
    return text;
}
}  // namespace

ListenerHandle PushService::addTokenReceived(TokenListener listener) {
    // Made only for the first registration; later ones reuse it.
    if (token_.empty()) token_ = "house-push-" + randomHex();
    const std::uint64_t id = ++lastTokenListener_;
    tokenListeners_.emplace_back(id, std::move(listener));
    mainLoop_.post(kTokenFrames, [this, id] { deliverToken(id); });
    return ListenerHandle{id};
}

void PushService::removeTokenReceived(ListenerHandle handle) {
    std::erase_if(tokenListeners_, [&](const auto& entry) { return entry.first == handle.id; });
}

void PushService::deliverToken(std::uint64_t listenerId) {
    const auto it = std::find_if(tokenListeners_.begin(), tokenListeners_.end(),
                                 [&](const auto& entry) { return entry.first == listenerId; });
    // The listener was removed while its delivery was waiting.
    if (it == tokenListeners_.end()) return;
    // A copy: the listener may remove itself or add others.
    const TokenListener listener = it->second;
    if (listener) listener(*this, token_);
}

ListenerHandle PushService::addMessageReceived(MessageListener listener) {
    return messageReceived_.add(std::move(listener));
}

void PushService::removeMessageReceived(ListenerHandle handle) {
    messageReceived_.remove(handle);
}

void PushService::receiveMessage(PushMessage message) {
    log::info("A push message from '" + message.from + "' arrives");
    // The callback owns the message until delivery. The hook is read only then, so a listener
    // added in between gets it too.
    mainLoop_.post(
        1, [this, message = std::move(message)] { messageReceived_.invoke(*this, message); });
}

}  // namespace clay
