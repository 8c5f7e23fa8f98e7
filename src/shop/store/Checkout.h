#pragma once

#include <functional>

namespace velmora {

class IAPController;
class VideoOffer;
struct IAPContentData;

// Takes payment for a catalogue row in whichever way it is sold. A store or a video answers later, when whoever asked
// may be gone, so the callbacks must hold what they need by value.
struct Checkout {
    enum class Tender { Money, Gems, Video };

    std::function<void(Tender)> onPaid;
    std::function<void()> onTooFewGems = [] {};
    // Plays the video for a row sold for one, with the ad events of the window that sells it.
    const VideoOffer* video = nullptr;
    // Hears the player's yes to spending gems, where the buyer answers it itself; otherwise the gems go at once.
    std::function<void(bool isConfirm)> onConfirmGems;

    // Opens the no-internet window instead when the payment needs a connection or a store that is not there.
    void Charge(const IAPContentData& row, IAPController* bridge) const;

    // Spends the row's gems without asking.
    void SpendGems(const IAPContentData& row) const;

private:
    void ChargeGems(const IAPContentData& row) const;
};

}  // namespace velmora
