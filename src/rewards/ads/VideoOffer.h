#pragma once

#include <functional>
#include <string>

#include "core/design/Delegates.h"
#include "platform/scene/Component.h"

namespace velmora {

// The ad type, the placement, and the amount and duration of the reward.
using AdsEvent = Delegates::OnAdsEvent;

// A window's offer of a reward for a video, the one way to play one. It raises the ad events that the window's class
// has of the four; it ignores taps while a video is pending, and drops the answer if the window is gone by then.
//
//     static inline AdsEvent onAdsPrompt, onAdsAccept, onAdsSuccess, onAdsClose;
//     VideoOffer offer{*this, "TipJar"};
//     ...
//     offer.Play([this] { EmptyJar(); });
class VideoOffer {
public:
    // How the reward stands among the events when a video ends.
    enum class Order {
        RewardLast,   // close, success, reward
        RewardFirst,  // reward, success, close; and accept only once the video has been asked for
    };

    template <class Owner>
    VideoOffer(Owner& owner, std::string placement, Order order = Order::RewardLast)
        : placement(std::move(placement)), owner(owner), order(order), events(EventsOf<Owner>()) {}
    explicit VideoOffer(engine::Component& owner) : owner(owner) {}

    // What the events carry.
    std::string placement;
    float amount = 0;
    float duration = 0;
    // For a purchase: the video pays, and its events are raised, even if the window is gone when it ends.
    bool outlivesWindow = false;

    // For offers that are not made offline: false, with the no-internet window opened, when the device is.
    static bool RequireInternet();

    // The offer is on screen.
    void Prompt() const { Announce(events.prompt); }
    // A video is playing or being fetched, so Play would do nothing.
    static bool IsBusy();
    // Runs one of the two, once. With the no-ads pack that is before it returns.
    void Play(std::function<void()> reward, std::function<void()> refusal = {}) const;
    // Ends as a watched video does, without one.
    void Waive(const std::function<void()>& reward) const { Finish(true, reward); }

private:
    struct Events {
        const AdsEvent *prompt, *accept, *success, *close;
    };

    template <class Owner>
    static Events EventsOf() {
        Events events{};
        if constexpr (requires { Owner::onAdsPrompt; }) events.prompt = &Owner::onAdsPrompt;
        if constexpr (requires { Owner::onAdsAccept; }) events.accept = &Owner::onAdsAccept;
        if constexpr (requires { Owner::onAdsSuccess; }) events.success = &Owner::onAdsSuccess;
        if constexpr (requires { Owner::onAdsClose; }) events.close = &Owner::onAdsClose;
        return events;
    }

    void Finish(bool isSuccess, const std::function<void()>& outcome) const;
    void Announce(const AdsEvent* event) const;

    engine::Component& owner;
    Order order = Order::RewardLast;
    Events events{};
};

}  // namespace velmora
