/*
 * Plays the quiz from its start screen to a win and to a loss. Reply takes a question by number
 * from the controller's data, checks that it is the one on screen and taps a right or wrong
 * answer.
 */
#include "devtools/quiz/QuizGameController.h"
#include "platform/scene/Scene.h"
#include "scenes/devtools/QuizScene.h"
#include "support/Player.h"

namespace velmora {
namespace {

class Quiz : public testing::Test {
protected:
    void SetUp() override {
        player.Step(0.5s);
        player.Tap("startScreen/playButton");
        player.Step(0.5s);
    }

    void Reply(size_t number, bool rightly) {
        const Question& question = player.Find<QuizGameController>().data.questions.at(number);
        ASSERT_TRUE(player.Sees(question.name));
        EXPECT_EQ(player.IsVisible("answer3"), question.answers.size() > 3);
        // The button's number is the index of the first answer of the wanted kind, so each
        // question needs one.
        const auto answer = std::ranges::find(question.answers, rightly, &Answer::correct);
        player.Tap("answer" + std::to_string(answer - question.answers.begin()));
        player.StepFrames(2);
    }

    // Registering the quiz under the name LoadingScene makes the game start in it.
    Player player =
        Player::New({.beforeBoot = [] { engine::Scene::Register("LoadingScene", BuildQuizScene); }, .boot = false});
};

TEST_F(Quiz, IsWonByAStreak) {
    Reply(0, false);
    for (size_t number = 1; number <= 5; ++number) Reply(number, true);
    EXPECT_TRUE(player.Sees("Congratulations! You Win."));
    EXPECT_EQ(player.TextOf("results"), "Correct Answers: 5\nWrongAnswers: 1\nBest Streak: 5");
}

TEST_F(Quiz, IsLostWhenATimeOutBreaksTheStreakAndStartsAfresh) {
    for (size_t number = 0; number < 4; ++number) Reply(number, true);
    player.Step(5s);
    // Question 4 has run for 5 of its 15 seconds; the next step passes the end, so it counts as
    // wrong and leaves 4 + 3 right answers.
    EXPECT_TRUE(player.Sees("Time Left: 10s"));
    player.Step(10.1s);
    for (size_t number = 5; number < 8; ++number) Reply(number, true);
    EXPECT_TRUE(player.Sees("Game Over. Try Again?"));
    EXPECT_EQ(player.TextOf("results"), "Correct Answers: 7\nWrongAnswers: 1\nBest Streak: 4");

    player.Tap("resultScreen/playButton");
    player.Step(0.5s);
    Reply(0, true);
}

}  // namespace
}  // namespace velmora
