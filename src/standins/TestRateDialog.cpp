/*
 * Asks for a rating in a dialog and passes a yes on to OpenRatingPage. That method can also be
 * called directly, and is not bound by the limit of one prompt.
 */
#include "standins/TestRateDialog.h"

#include "platform/services/Dialogs.h"
#include "platform/storage/Settings.h"
#include "platform/text/Terms.h"
#include "social/links/Links.h"

namespace velmora {

using engine::Dialogs;
using engine::Term;

void TestRateDialog::ShowPrompt() {
    // Set before the answer is known, so putting the rating off uses up the prompt too.
    if (std::exchange(hasAsked, true)) return;
    Dialogs::Show({Term("txt_test_rating_title"),
                   Term("txt_test_rating_ask"),
                   {{"rateButton", Term("txt_rate_title")}, {"cancelButton", Term("txt_test_rating_later")}},
                   [this](const std::string& answer) {
                       if (answer == "rateButton") OpenRatingPage();
                   },
                   "star"});
}

void TestRateDialog::OpenRatingPage() {
    if (engine::Settings::Text(link::kStorePage).empty()) {
        Dialogs::Show({.title = Term("txt_test_rating_title"),
                       .text = Term("txt_test_rating_page"),
                       .buttons = {{"okButton", Term("txt_ok")}},
                       .picture = "star"});
    } else {
        OpenLink(link::kStorePage);
    }
    // Raised on both branches, so listeners are also told when the note stands in for the page.
    onRatingPageOpened();
}

}  // namespace velmora
