/*
 * Builds the rating window and adds two helper components, RateUsDelay and RateUsAppIDFetch, to
 * the screen beside it. The window's body holds two columns, the question and the thanks. The
 * second starts hidden, and Rate_Us_Panel gets both so that it can swap them.
 */
#include "scenes/Features.h"
#include "scenes/theme/Screen.h"
#include "social/rating/RateUsAppIDFetch.h"
#include "social/rating/RateUsDelay.h"
#include "social/rating/Rate_Us_Panel.h"

namespace velmora {

void AddRating(Screen& screen) {
    // These two go on the screen and not on the window, so they do not depend on the window being
    // open.
    screen.Add<RateUsDelay>("RateUsDelay");
    screen.Add<RateUsAppIDFetch>("RateUsAppIDFetch");

    auto window = screen.Window("Rate_Us_Panel", {.title = "txt_rate_title", .tone = Tone::Gold});
    auto& rating = window.Add<Rate_Us_Panel>();
    rating.uiPanel = window.Panel();

    const Widget question = window.Body().Column("objRate");
    rating.objRate = question;
    const Widget stars = question.Row("stars").Gap(8).Pad({0, 16});
    for (const int place : {-2, -1, 0, 1, 2}) {
        const auto offset = static_cast<float>(place);
        // The five stars form an arc. The middle one is 190 and upright, its neighbours are 152
        // and tilted by 10 either way, and the outer ones are 114 and tilted by 20.
        stars.Icon("star", 190 - 38 * std::abs(offset)).Tilt(-10 * offset).Bob();
    }
    question.Text("question", "txt_rate_question", TextStyle::Heading);
    question.Text("message", "txt_rate_body");
    const Widget answers = question.Grid("answers", 2);
    rating.btnNotFiveStars = answers.Button("btnNotFiveStars", Tone::Orange, "txt_rate_fewer");
    rating.btnFiveStars = answers.PrimaryButton("btnFiveStars", "txt_rate_five");

    const Widget thanks = window.Body().Column("objThanks").Hidden();
    rating.objThanks = thanks;
    thanks.Row("picture").Icon("heart", 200).Pulse();
    thanks.Text("thanks", "txt_rate_thanks", TextStyle::Heading);
    thanks.Text("message", "txt_rate_thanks_body");
    const Widget buttons = thanks.Grid("buttons", 2);
    rating.btnFeedback = buttons.Button("btnFeedback", Tone::Orange, "txt_social_email");
    // OK is given to the window as a closing button, so the panel needs no field for it.
    window.CloseWith(buttons.PrimaryButton("btnOk", "txt_ok"));
}

}  // namespace velmora
