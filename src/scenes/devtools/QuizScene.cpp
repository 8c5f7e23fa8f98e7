/*
 * Builds the quiz as three pages on one canvas: start, game and result. One QuizGameController
 * holds the pages and their texts, and the Play buttons on the first and last page call the same
 * method on it. The questions are read while the scene is being built, before any page, because
 * the start page prints a number from them.
 */
#include "scenes/devtools/QuizScene.h"

#include "devtools/quiz/QuizGameController.h"
#include "devtools/sheets/CsvFeedClient.h"
#include "platform/storage/Files.h"
#include "platform/ui/Toggle.h"
#include "scenes/theme/Screen.h"

namespace velmora {
namespace {

// One tone per answer, so the length of this list also sets how many answers a question can show.
constexpr std::array kSlotTones{Tone::Blue, Tone::Orange, Tone::Violet, Tone::Pink};

Widget AddPage(const Widget& canvas, std::string name) {
    return canvas.Column(std::move(name)).Width(920).Ground(theme::WindowBox()).Pad({48, 56, 48, 72}).Gap(32).PopIn();
}

void AddPlayButton(const Widget& page, QuizGameController& quiz, std::string_view caption) {
    const Widget button = page.Button("playButton", Tone::Green);
    button.Caption("caption").Get<engine::Label>().SetText(caption);
    button.Get<engine::Button>().onClick.Add(&quiz, &QuizGameController::Play);
}

void AddGamePage(const Widget& canvas, QuizGameController& quiz) {
    const Widget page = AddPage(canvas, "gameScreen");
    quiz.gameScreen = page;
    const Widget clock = page.Row().Pill();
    clock.Icon("clock", 56);
    quiz.timeLimitText = clock.Value("timeLimitText");
    quiz.questionText = page.Well().MinSize(0, 280).Value("questionText", TextStyle::Heading).Wrap();

    for (const Tone tone : kSlotTones) {
        // The name uses the number of buttons so far, which gives answer0 to answer3, so it has to
        // be read before the button is added.
        const Widget slot = page.Row("answer" + std::to_string(quiz.answerButtons.size()));
        // The toggle sits on the row itself, so the whole slot can be pressed.
        quiz.answerButtons.emplace_back(slot.Add<engine::Toggle>());
        slot.Ground(theme::ButtonBox(tone)).Height(theme::kButtonHeight).Pad({30, 8, 30, 20});
        // Buttons and texts grow together: the same index in both lists means the same answer.
        quiz.answerTexts.push_back(slot.Caption("answerText"));
    }
}

}  // namespace

engine::ObjectPtr BuildQuizScene() {
    Screen screen("Quiz");
    const Widget canvas = screen.Canvas("QuizGameController", 0);
    canvas.Child("sky").Fill().Ground({.fill = engine::Rgb(0x4CC3F5), .fillBottom = engine::Rgb(0x5FE3DA)});
    auto& quiz = canvas.Add<QuizGameController>();
    Tessfin::Sheets::CsvFeedClient workbook(engine::Files::AssetPath("quiz").string());
    // This must come before the start page, whose rules quote winningStreak. A value of 3 reads
    // "Get 3 in a row right to win."
    Tessfin::Sheets::API::Sync(quiz.data, workbook);

    const Widget start = AddPage(canvas, "startScreen");
    quiz.startScreen = start;
    start.Showcase("hero", "wheel");
    start.Value("title", TextStyle::Big, "Fairground Quiz");
    start.Value("rules", TextStyle::Body, "Get " + std::to_string(quiz.data.winningStreak) + " in a row right to win.");
    AddPlayButton(start, quiz, "Play");

    AddGamePage(canvas, quiz);

    const Widget result = AddPage(canvas, "resultScreen");
    quiz.resultScreen = result;
    result.Showcase("hero", "star");
    quiz.outcome = result.Value("outcome", TextStyle::Title);
    quiz.results = result.Well().Value("results", TextStyle::Body);
    AddPlayButton(result, quiz, "Play again");
    return screen.Finish();
}

}  // namespace velmora
