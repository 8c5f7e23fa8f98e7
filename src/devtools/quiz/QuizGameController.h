#pragma once

#include "devtools/quiz/QuizData.h"
#include "platform/scene/Component.h"

namespace engine {
class Label;
class Toggle;
}  // namespace engine

namespace velmora {

// Plays a QuizData: each question once, against the clock, until the winning streak is reached or none is left.
class QuizGameController : public engine::Component {
public:
    QuizData data;
    engine::Ref<engine::Object> startScreen, gameScreen, resultScreen;
    engine::Ref<engine::Label> questionText, timeLimitText, outcome, results;
    // One of each for every answer slot.
    std::vector<engine::Ref<engine::Label>> answerTexts;
    std::vector<engine::Ref<engine::Toggle>> answerButtons;

    void Play();

private:
    void Start() override { ShowOnly(*startScreen); }

    engine::Routine Game();
    // Leaves the verdict in `wasCorrect`.
    engine::Routine Ask(Question question);
    void Win() { End("Congratulations! You Win."); }
    void Lose() { End("Game Over. Try Again?"); }
    void End(std::string_view text);
    void ShowOnly(const engine::Object& screen) const;

    engine::RoutineHandle game;
    bool wasCorrect = false;
};

}  // namespace velmora
