/*
 * Asks whether a term has text before using it, so that a missing one yields the caller's default
 * or a false and never reaches the label. ReplaceParams fills a named parameter and makes no such
 * check.
 */
#include "ui/text/LocalizationHelper.h"

#include "platform/text/Terms.h"
#include "platform/ui/Label.h"

namespace velmora {

std::string LocalizationHelper::GetTerm(std::string_view term, std::string_view defaultText) {
    return engine::Terms::Has(term) ? engine::Term(term) : std::string(defaultText);
}

bool LocalizationHelper::SetTerm(engine::Label& comp, std::string_view term) {
    if (!engine::Terms::Has(term)) return false;
    comp.SetTerm(term);
    return true;
}

void ReplaceLocalizationParams::ReplaceParams(engine::Label& lpm, std::string_view paramName,
                                              std::string_view replaceString) {
    lpm.SetParam(paramName, replaceString);
}

}  // namespace velmora
