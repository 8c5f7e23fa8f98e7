/*
 * Plays a games service whose sign-in lives in this object and whose progress lives in the
 * preferences, one whole number an achievement. Authenticate either answers from the current state
 * or, when the player asks while signed out, goes through AskToSignIn. ReportProgress writes the
 * numbers that ShowAchievements later reads back through ProgressOf to fill its dialog.
 */
#include "standins/TestGamesService.h"

#include "core/loading/LoadingController.h"
#include "platform/scene/Stage.h"
#include "platform/services/Dialogs.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/text/Terms.h"

namespace velmora {
namespace {

using engine::Dialogs;
using engine::Preferences;
using engine::Term;

constexpr int kComplete = 100;
constexpr const char* kPicture = "emoji:🏆";

// The game's entry in the service: its achievements' ids and badges, in the order in which they are listed.
struct Achievement {
    const char* id;
    const char* picture;
};
// An id is used twice: "OpenChest" gives the preference key "testGames.OpenChest" and the name
// term "OpenChest_ACM_NAME". Changing one loses sight of the progress stored under the old key.
constexpr std::array<Achievement, 11> kAchievements{{{"BuildPlaneRide", "model:ST00"},
                                                     {"BuildDropTower", "model:ST01"},
                                                     {"BuildFerrisWheel", "model:ST02"},
                                                     {"BuildRollerCoaster", "model:ST03"},
                                                     {"BuildSkyswinger", "model:ST04"},
                                                     {"BuildFortuneTeller", "model:ST05"},
                                                     {"BuildBungeeJump", "model:ST06"},
                                                     {"TapOnEmojis", "EventEmojiTap"},
                                                     {"TapOnRides", "hand"},
                                                     {"UseCoinBooster", "bolt"},
                                                     {"OpenChest", "chest_wood"}}};

std::string ProgressKey(std::string_view achievementId) {
    return fmt::format("testGames.{}", achievementId);
}

void Tell(std::string text, std::vector<engine::Dialog::Line> lines = {}) {
    Dialogs::Show(
        {Term("txt_games_title"), std::move(text), {{"okButton", Term("txt_ok")}}, {}, kPicture, std::move(lines)});
}

}  // namespace

// isSignedIn is worked out from behaviour, so behaviour must stay declared before it in the class.
TestGamesService::TestGamesService()
    : behaviour(engine::Settings::Text("gamesService.test")), isSignedIn(behaviour.empty()) {
    // A finished load clears the flag, so the next request counts as the automatic one again.
    LoadingController::onLoadingCompleted.Add(this, [this] { hasBeenAsked = false; });
}

// The game's first request comes by itself at the end of loading, and is answered without troubling the player.
void TestGamesService::Authenticate(std::function<void(SignInStatus)> done) {
    const bool isByPlayer = std::exchange(hasBeenAsked, true);
    if (behaviour == "silent") return;
    // Reached with "signedOut", and with any other text that is neither "fail" nor "silent". The
    // dialog then calls `done` itself, hence the early return.
    if (isByPlayer && !isSignedIn && behaviour != "fail") return AskToSignIn(std::move(done));

    if (isByPlayer && isSignedIn) Tell(Term("txt_games_signed_in"));
    // The status is read when the deferred step runs, not when the request is made.
    engine::Stage::Defer(this, [this, done] { done(isSignedIn ? SignInStatus::Success : SignInStatus::Failed); });
}

void TestGamesService::AskToSignIn(std::function<void(SignInStatus)> done) {
    Dialogs::Show({Term("txt_games_title"),
                   Term("txt_games_ask"),
                   {{"signInButton", Term("txt_games_sign_in")}, {"cancelButton", Term("txt_cancel")}},
                   [this, done](const std::string& answer) {
                       isSignedIn = answer == "signInButton";
                       done(isSignedIn ? SignInStatus::Success : SignInStatus::Canceled);
                   },
                   kPicture});
}

void TestGamesService::ReportProgress(const std::string& achievementId, float percent) {
    // The cast drops the fraction, so 99.9 is kept as 99 and is not yet complete, while 120 is
    // capped at 100.
    const int reached = std::min(static_cast<int>(percent), kComplete);
    // A lower or repeated report writes nothing, so progress cannot go back.
    if (reached > ProgressOf(achievementId)) Preferences::SetInt(ProgressKey(achievementId), reached);
}

int TestGamesService::ProgressOf(std::string_view achievementId) {
    return Preferences::GetInt(ProgressKey(achievementId));
}

void TestGamesService::ShowAchievements() {
    std::vector<engine::Dialog::Line> lines;
    for (const auto& [id, picture] : kAchievements) {
        const int progress = ProgressOf(id);
        // Progress of 40 gives 0.4: without the cast to float, whole-number division would give 0
        // for anything below 100.
        lines.push_back({.picture = picture,
                         .text = Term(fmt::format("{}_ACM_NAME", id)),
                         .progress = static_cast<float>(progress) / kComplete,
                         .isDone = progress == kComplete});
    }
    Tell(Term("txt_games_achievements"), std::move(lines));
}

}  // namespace velmora
