/*
 * Loads the model of every ride skin and checks that it has its pictures, enough seats for the
 * largest load and an animation that really carries them. The number of seats comes from the
 * design after the save has been given every skin and investment, so a Player must be running
 * first. Each model is then posed directly from its clip at chosen moments, without waiting for
 * the ride to run.
 */
#include "core/Data.h"
#include "core/design/Database.h"
#include "core/save/PlayerData.h"
#include "platform/motion/Animator.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Sprite.h"
#include "progression/skins/SkinsData.h"
#include "scenes/models/RideModel.h"
#include "support/Player.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using engine::Vec3;

bool IsRide(const StructuresData& structure) {
    return !structure.isPier && !structure.isBridge && !structure.isMonorail;
}

// Owns every skin and investment, so that each ride's last level holds the most places it can ever have.
void OwnEveryBonus() {
    for (const auto& structure : Design().data.structuresDatas) {
        for (const auto& skin : structure->skinsDatas) Saved().skinsInventory.BoughtSkin(skin->uniqueID);
    }
    for (const auto& row : Design().data.investmentData.data) {
        Saved().inventorySaveStructures.investSaveData.push_back(row->Id);
    }
    // The investments were written straight into the save, so their effect has to be worked out
    // again before any capacity is read.
    Design().RefreshInvestmentEffect();
}

// Each ride with the most places that the workbook can give it.
std::vector<std::pair<std::shared_ptr<StructuresData>, size_t>> TopSeats() {
    // Must come before the capacities are read, as they depend on the bonuses. It changes the save
    // of the running game, and nothing here puts it back.
    OwnEveryBonus();
    std::vector<std::pair<std::shared_ptr<StructuresData>, size_t>> rides;
    for (const auto& structure : Design().data.structuresDatas) {
        if (IsRide(*structure)) rides.emplace_back(structure, structure->GetCapacity(StructuresData::LAST_LV));
    }
    return rides;
}

// The callback writes to a local variable, so the asset has to arrive before this returns. The
// result is null if no model was made.
engine::ObjectPtr Load(Player& player, const std::string& key) {
    engine::ObjectPtr model;
    engine::Assets::Load(key, [&](const engine::Template& make) { model = make(); });
    player.StepFrames(2);
    return model;
}

void ExpectSeatsToTravelAndReturn(engine::Object& model) {
    const SkinsData& skin = *model.Get<SkinsData>();
    for (const auto& seat : skin.playingSeats) {
        // Poses the whole model at a moment of the clip, from 0 to 1, and reads the seat straight
        // afterwards, since the next call moves it again.
        const auto at = [&](float t) {
            skin.animationClip->pose(model, t);
            return seat->Position();
        };
        const Vec3 rest = at(0);
        // The seat must be well away from its start partway through and back within a hundredth at
        // the end, so that the clip can repeat without a jump. The steps of 0.05 check that it
        // neither sinks into the ground nor rises above the height allowed for a ride.
        EXPECT_GT(glm::distance(at(0.42f), rest), 0.5f);
        EXPECT_LT(glm::distance(at(1), rest), 0.01f);
        for (float t = 0; t < 1; t += 0.05f) {
            EXPECT_THAT(at(t).y, testing::AllOf(testing::Gt(0), testing::Lt(kRideHeight))) << "at " << t;
        }
    }
}

TEST(RideModels, EverySkinHasAPictureAndCarriesAFullLoad) {
    Player player = Player::From("tutorial-done");

    for (const auto& structure : Design().data.structuresDatas) {
        for (const auto& row : structure->skinsDatas) EXPECT_TRUE(engine::Assets::Has(row->uniqueID)) << row->uniqueID;
    }
    const auto rides = TopSeats();
    // A lower bound leaves room for new rides, and keeps the loop below from passing because it
    // had nothing to check.
    EXPECT_GE(rides.size(), 17u);
    for (const auto& [ride, seats] : rides) {
        EXPECT_TRUE(engine::Sprite(ride->icon).Exists()) << ride->uniqueID;
        for (const auto& row : ride->skinsDatas) {
            SCOPED_TRACE(row->uniqueID);
            EXPECT_TRUE(engine::Sprite(row->icon).Exists());
            const engine::ObjectPtr model = Load(player, row->uniqueID);
            ASSERT_TRUE(model);

            // The coaster's seats come with its train, a cart at a time.
            if (model->Get<engine::BezierPath>()) {
                // The track model has no seats to count, so it is enough that the cart for the
                // same skin loads. The checks on seats and movement are skipped.
                EXPECT_TRUE(Load(player, "CART_" + row->uniqueID));
                continue;
            }
            EXPECT_GE(model->Get<SkinsData>()->playingSeats.size(), seats);
            // Free rides are held to the number of seats but not to the movement.
            if (!ride->IsFree()) ExpectSeatsToTravelAndReturn(*model);
        }
    }
}

}  // namespace
}  // namespace velmora
