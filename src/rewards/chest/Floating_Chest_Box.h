#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "rewards/chest/FloatingChestBoxOrder.h"

namespace velmora {

class StructuresData;

// A chest afloat beside the park, and the reward it holds. The world shows it; any chest's end hides them all. A window
// that opens it for a video asks the chest, which plays the video and hands the answer to what the window left with it.
class Floating_Chest_Box : public engine::Component {
public:
    static inline engine::Event<Floating_Chest_Box&> onShowConfirm;

    int boxIndex = 0;
    std::shared_ptr<FloatingChestBoxOrder::Data> orderData;
    std::shared_ptr<StructuresData> content;  // the ride that the reward boosts, if any
    // What the window that asked last does with the answer. It stays after the answer.
    std::function<void(bool)> successCallback;

    void InitializeBoostContent(std::shared_ptr<FloatingChestBoxOrder::Data> chestOrderData,
                                std::shared_ptr<StructuresData> structureData);
    void Show();

    // Keeps the callback and answers it: at once with true when free, else with the rewarded video's result.
    void OnConfirmedWatchRewardedVideo(bool isFree, std::function<void(bool)> callback);
    void OnRewardedVideoWatched(bool isSuccess);

private:
    void Awake() override;
    void OnFloatingChestBoxTap(engine::Object* obj);
    void Hide() { GetObject().SetActive(false); }
};

}  // namespace velmora
