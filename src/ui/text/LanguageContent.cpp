/*
 * Sets the row's language on a tap and shows its tick while that language is the current one.
 */
#include "ui/text/LanguageContent.h"

#include "platform/text/Terms.h"
#include "platform/ui/Button.h"

namespace velmora {

void LanguageContent::Awake() {
    btn->onClick.Add(this, &LanguageContent::OnBtnTap);
}

void LanguageContent::OnBtnTap() {
    // The language changes before the event, so rows refreshed by a listener compare with the new
    // one.
    engine::Terms::SetLanguage(currentLanguage);
    onBtnTap();
}

void LanguageContent::Refresh() {
    objTick->SetActive(engine::Terms::Current().name == currentLanguage);
}

}  // namespace velmora
