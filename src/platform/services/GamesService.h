#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The platform's games service, which knows who is playing and keeps their achievements. It answers in a later frame,
// or never.
class GamesService {
public:
    enum class SignInStatus { Success, Canceled, Failed };

    // The app installs one before the first scene is loaded.
    static inline std::shared_ptr<GamesService> current;

    virtual ~GamesService() = default;

    // The service decides whether it has to ask the player.
    virtual void Authenticate(std::function<void(SignInStatus)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    // Both are for a player who is signed in.
    virtual void ReportProgress(const std::string& achievementId, float percent) = 0;
    virtual void ShowAchievements() = 0;
};

}  // namespace engine
