#pragma once

#include "rewards/chest/FloatingChestBoxPanel.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace velmora {

// The window that hands over a chest's coins, speed booster or ride boost once its video has been watched.
class FloatingChestBoxPanel_Boost : public FloatingChestBoxPanel {
public:
    static inline Delegates::FloatArg onBoosterGet;  // seconds of speed booster

    std::vector<engine::Ref<engine::Image>> icons;
    engine::Wired<engine::Label> descLocPrompt{this, "descLocPrompt"}, descLocCollect{this, "descLocCollect"};

private:
    void Awake() override;
    void Open(Floating_Chest_Box& chestBox) override;
    void GiveReward(const Floating_Chest_Box& chestBox) override;
};

}  // namespace velmora
