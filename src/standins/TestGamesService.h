#pragma once

#include "platform/scene/Ref.h"
#include "platform/services/GamesService.h"

namespace velmora {

// A games service with one test account, whose achievements are kept in the preferences. The account is signed in from
// the start unless the setting "gamesService.test" is "signedOut" (it asks), "fail" or "silent" (it never answers).
class TestGamesService : public engine::GamesService, public engine::Referable {
public:
    TestGamesService();

    void Authenticate(std::function<void(SignInStatus)> done) override;
    bool IsAuthenticated() const override { return isSignedIn; }
    void ReportProgress(const std::string& achievementId, float percent) override;
    void ShowAchievements() override;

    // The best whole percentage reported so far.
    static int ProgressOf(std::string_view achievementId);

private:
    void AskToSignIn(std::function<void(SignInStatus)> done);

    std::string behaviour;
    bool isSignedIn;
    bool hasBeenAsked = false;
};

}  // namespace velmora
