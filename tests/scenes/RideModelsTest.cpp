#include "core/Data.h"
#include "core/design/Database.h"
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

// The most places that each ride can reach with every bonus. The coaster's seats come with its train.
const std::pair<std::string_view, size_t> kTopSeats[]{
    {"ST00", 12}, {"ST01", 12}, {"ST02", 12}, {"ST03", 0},  {"ST04", 12}, {"ST05", 8},
    {"ST06", 8},  {"ST07", 12}, {"ST08", 12}, {"ST09", 12}, {"ST10", 12}, {"ST11", 12},
    {"ST12", 12}, {"ST13", 12}, {"ST14", 12}, {"ST16", 4},  {"ST17", 4},
};

engine::ObjectPtr Load(Player& player, const std::string& key) {
    engine::ObjectPtr model;
    engine::Assets::Load(key, [&](const engine::Template& make) { model = make(); });
    player.StepFrames(2);
    return model;
}

void ExpectSeatsToTravelAndReturn(engine::Object& model) {
    const SkinsData& skin = *model.Get<SkinsData>();
    for (const auto& seat : skin.playingSeats) {
        const auto at = [&](float t) {
            skin.animationClip->pose(model, t);
            return seat->Position();
        };
        const Vec3 rest = at(0);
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
    for (const auto& [uid, seats] : kTopSeats) {
        const auto ride = Design().GetStructuresData(uid);
        EXPECT_TRUE(engine::Sprite(ride->icon).Exists()) << uid;
        for (const auto& row : ride->skinsDatas) {
            SCOPED_TRACE(row->uniqueID);
            EXPECT_TRUE(engine::Sprite(row->icon).Exists());
            const engine::ObjectPtr model = Load(player, row->uniqueID);
            ASSERT_TRUE(model);

            EXPECT_GE(model->Get<SkinsData>()->playingSeats.size(), seats);
            if (seats == 0) {
                EXPECT_TRUE(model->Get<engine::BezierPath>());
                EXPECT_TRUE(Load(player, "CART_" + row->uniqueID));
            } else if (!ride->IsFree()) {
                ExpectSeatsToTravelAndReturn(*model);
            }
        }
    }
}

}  // namespace
}  // namespace velmora
