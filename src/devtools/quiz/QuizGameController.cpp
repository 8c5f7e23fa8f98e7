/*
 * Runs a quiz as a routine spread over frames. Play shows the game screen and starts Game, which
 * awaits Ask for one question after another, keeps the tally and finishes on the result screen.
 * Ask hands its verdict back through the shared `wasCorrect`, so Game reads it before asking
 * again.
 */
#include "devtools/quiz/QuizGameController.h"

#include <fmt/format.h>

#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace velmora {

void QuizGameController::Play() {
    ShowOnly(*gameScreen);
    Restart(game, Game());
}

engine::Routine QuizGameController::Game() {
    int correctAnswers = 0;
    int wrongAnswers = 0;
    int streak = 0;
    int bestStreak = 0;
    for (const Question& question : data.questions) {
        co_await Ask(question);
        ++(wasCorrect ? correctAnswers : wrongAnswers);
        // Right, right, wrong, right gives streaks of 1, 2, 0, 1 and a best of 2.
        streak = wasCorrect ? streak + 1 : 0;
        bestStreak = std::max(bestStreak, streak);
        // Set before the win check, so the text counts the deciding answer too.
        results->SetText(fmt::format("Correct Answers: {0}\nWrongAnswers: {1}\nBest Streak: {2}", correctAnswers,
                                     wrongAnswers, bestStreak));
        if (streak >= data.winningStreak) co_return Win();
    }
    Lose();
}

engine::Routine QuizGameController::Ask(Question question) {
    questionText->SetText(question.name);
    // With four buttons and two answers, slots 0 and 1 are used and the rest hidden. Answers
    // beyond the last button are not shown.
    const size_t shown = std::min(answerButtons.size(), question.answers.size());
    for (size_t slot = 0; slot < answerButtons.size(); ++slot) {
        // A toggle left on from the previous question would answer this one at once.
        answerButtons[slot]->SetOn(false);
        answerButtons[slot]->GetObject().SetActive(slot < shown);
        if (slot < shown) answerTexts[slot]->SetText(question.answers[slot].name);
    }

    // When time runs out the loop ends without touching this, so no answer counts as wrong.
    wasCorrect = false;
    for (float timeLeft = data.answerTimeout; timeLeft > 0; timeLeft -= engine::Time::Delta()) {
        for (size_t slot = 0; slot < shown; ++slot) {
            if (!answerButtons[slot]->IsOn()) continue;
            wasCorrect = question.answers[slot].correct;
            co_return;
        }
        timeLimitText->SetText(fmt::format("Time Left: {0}s", std::lrint(timeLeft)));
        co_await engine::NextFrame();
    }
}

void QuizGameController::End(std::string_view text) {
    ShowOnly(*resultScreen);
    outcome->SetText(text);
}

void QuizGameController::ShowOnly(const engine::Object& screen) const {
    // Screens are compared by identity, so exactly the one passed in stays active.
    for (const auto& each : {startScreen, gameScreen, resultScreen}) each->SetActive(each == &screen);
}

}  // namespace velmora
