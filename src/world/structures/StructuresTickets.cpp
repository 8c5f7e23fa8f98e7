/*
 * Brings in what a structure earns: tickets on boarding, guest bonuses, and the gifts of free
 * structures. ReceiveTicketPrice adds the money to the save before it raises the event, and
 * ShowBonus only displays a bonus already granted. For a free structure, FreeStructureEarningTimer
 * offers a gift, waits until it is claimed, then pauses for a random time; freeCoinMultiplier
 * carries the roll from FreeGiftReady to ClaimFreeGift.
 */
#include "world/structures/Structures.h"

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/support/LogManager.h"
#include "guests/visitors/Visitor.h"
#include "platform/host/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Log.h"
#include "ui/panels/UI_Switch.h"
#include "world/World.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

float PickRandomMultiplier() {
    const float upToOne = Tuning().freeStructureEarningChance1;
    const float upToTwo = upToOne + Tuning().freeStructureEarningChance2;
    // The chances are weights and needn't add up to 1: with 50, 30 and 20 the roll runs to 100,
    // and 60 gives 2.
    const float roll = engine::Random::Range(0.0f, upToTwo + Tuning().freeStructureEarningChance3);
    return roll <= upToOne ? 1 : roll <= upToTwo ? 2 : 3;
}

}  // namespace

void Structures::ReceiveTicketPrice(SuperBigFloat amount, Visitor& visitor) {
    // Leaves before the bonuses too, so a free structure pays none of them.
    if (structuresData->IsFree()) return;
    // Changes the local copy, so the save and the event get the same buffed amount.
    if (visitor.isVIPVisitor) amount = Design().GetStructureGiveVipCoinBuff(amount);
    Save().GiveMeSoftCurrency(amount);
    onReceiveTicketPrice(amount, *this, visitor);

    if (visitor.isFacebookVisitor) {
        const SuperBigFloat gems = Tuning().facebookVisitorGemReward;
        Save().GiveMeHardCurrency(gems);
        ShowBonus(gems, CurrencyType::hard, onHardCurrencyGained);
    }
    if (visitor.isVIPVisitor) {
        const SuperBigFloat tokens = Design().GetStructureGiveEventTokenBuff(Tuning().eventVisitorEventReward);
        Save().GiveMeEventCurrency(tokens);
        ShowBonus(tokens, CurrencyType::_event, onEventCurrencyGained);
    }
}

void Structures::ShowBonus(const SuperBigFloat& amount, CurrencyType currency,
                           const engine::Event<>& behindPanel) const {
    if (UI_Switch::isAllUIPanelOff) {
        onRewardSendPosition(ScreenPosition(), amount, currency, false,
                             static_cast<int>(SuperBigFloat::ToFloat(amount)));
    } else {
        behindPanel();
    }
}

engine::Vec3 Structures::ScreenPosition() const {
    const engine::Vec3 point = engine::Camera::Main()->WorldToScreen(GetObject().Position());
    return {point.x, point.y, 0};
}

SuperBigFloat Structures::GetStructuresDurationPerMin() const {
    const float duration = structuresData->Duration();
    const int capacity = structuresData->Capacity();
    // Guards the division, and leaves a structure without a ticket price at zero.
    if (duration <= 0 || capacity <= 0 || !structuresData->TicketPrice().IsGreater(0)) return {};
    const int guests = structuresData->isAd ? Saved().adPierInventory.GetVisitorCount() : capacity;
    // This is guests per minute, with RunSpeed not counted: 30 seconds and 4 seats give 8.
    return 60 / duration * static_cast<float>(guests);
}

SuperBigFloat Structures::GetStructuresEarningPerMin(bool dontCountCoin) const {
    // The flag changes only the ticket price; the guest rate still needs a TicketPrice above zero.
    const SuperBigFloat ticket = dontCountCoin ? structuresData->RawTicketPrice() : structuresData->TicketPrice();
    return ticket.Multiply(GetStructuresDurationPerMin());
}

void Structures::StartFreeStructureEarningTimer() {
    LogManager().Log("start free structure earning timer ");
    Restart(giftRoutine, FreeStructureEarningTimer());
}

engine::Routine Structures::FreeStructureEarningTimer() {
    onFreeStructureBuilt(Uid());
    for (;;) {
        FreeGiftReady();
        // The pause starts only after the claim, so gifts don't pile up.
        co_await engine::Until([this] { return !IsGiftAvailable(); });
        co_await engine::Seconds(
            engine::Random::Range(Tuning().freeStructureEarningMinSeconds, Tuning().freeStructureEarningMaxSeconds));
    }
}

void Structures::FreeGiftReady() {
    freeCoinMultiplier = PickRandomMultiplier();
    RefreshGiftObject();
}

void Structures::RefreshGiftObject() {
    if (giftObject) giftObject->SetActive(IsGiftAvailable());
}

void Structures::ClaimFreeGift() {
    const SuperBigFloat coins = world->GetIdleEarning(true).Multiply(freeCoinMultiplier);
    engine::Log::Info("Claim Free Gift {} {}", coins.ToString(), freeCoinMultiplier);
    Save().GiveMeSoftCurrency(coins);
    onReceiveGiftCoin(giftObjectPos->Position(), coins);
    // Cleared only after the payout and the log have used it.
    freeCoinMultiplier = 0;
    RefreshGiftObject();
}

}  // namespace velmora
