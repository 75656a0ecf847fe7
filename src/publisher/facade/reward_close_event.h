#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/game.h"

namespace game {

// Tells the result of a rewarded ad to those who were listening when the ad was asked for.
// As with any event, a subscription ends with its listener.
class RewardCloseEvent {
public:
    template <class Listener, class Handler>
    void Add(Listener* listener, Handler handler) {
        std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->HasListeners(); });
        subscriptions.emplace_back(std::make_shared<Event<bool>>())->Add(listener, std::move(handler));
    }

    // Raises it for the listeners of this moment, whenever it is called.
    std::function<void(bool isRewarded)> PresentListeners() const {
        return [present = subscriptions](bool isRewarded) {
            for (const auto& subscription : present) subscription->Raise(isRewarded);
        };
    }

private:
    std::vector<std::shared_ptr<Event<bool>>> subscriptions;
};

}  // namespace game
