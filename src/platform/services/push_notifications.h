// The push-notification service's stand-in. A token listener is a
// registration: kTokenFrames frames after it was added, that listener
// receives the run's registration token (a generated text, the same for
// every listener of the run), unless it was removed before. Messages arrive
// only when something hands one in (receiveMessage: tests, tools); every
// message listener gets it on the next frame, with the message's sender.
// Listeners get the service as the sender. Every notification arrives through
// the runtime's MainLoopQueue, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/hook.h"

namespace clay {

class MainLoopQueue;

struct PushMessage {
    std::string from;  // the sender
    std::map<std::string, std::string> data;
};

class PushService {
public:
    static constexpr int kTokenFrames = 5;

    using TokenListener = std::function<void(PushService& sender, const std::string& token)>;
    using MessageListener = std::function<void(PushService& sender, const PushMessage& message)>;

    explicit PushService(MainLoopQueue& mainLoop) : mainLoop_(mainLoop) {}

    ListenerHandle addTokenReceived(TokenListener listener);
    void removeTokenReceived(ListenerHandle handle);
    ListenerHandle addMessageReceived(MessageListener listener);
    void removeMessageReceived(ListenerHandle handle);
    size_t tokenListenerCount() const { return tokenListeners_.size(); }
    size_t messageListenerCount() const { return messageReceived_.count(); }

    // A message for every message listener, delivered on the next frame.
    void receiveMessage(PushMessage message);

    // The run's token once a first listener registered (empty before).
    const std::string& token() const { return token_; }

private:
    void deliverToken(std::uint64_t listenerId);

    MainLoopQueue& mainLoop_;
    std::vector<std::pair<std::uint64_t, TokenListener>> tokenListeners_;
    std::uint64_t lastTokenListener_ = 0;
    Hook<PushService&, const PushMessage&> messageReceived_;
    std::string token_;
};

}  // namespace clay
