/*
 * Builds the line that tells the player what a skin does. Ticket price, capacity and duration
 * effects are put together from a stat name and a coloured figure; other types fall back on the
 * skin's own description, cleared of its placeholders.
 */
#include "progression/skins/SkinEffectText.h"

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/text/Terms.h"
#include "progression/skins/StructuresSkinsData.h"

namespace velmora {
namespace {

using engine::FormatNumber;
using engine::Term;

// The test for an empty text has to come last: "{[Effect_type]} {[Effect_Qty]}" loses both
// placeholders, ends up empty and so reads as the no-effect term.
std::string CleanedDescription(std::string description) {
    const std::string noEffect = Term("txt_skin_no_effect_00");
    engine::ReplaceAll(description, "{[Effect_type]} ", "");
    engine::ReplaceAll(description, "{[Effect_Qty]}", "");
    engine::ReplaceAll(description, "No Effect", noEffect);
    return description.empty() ? noEffect : description;
}

std::string Bonus(std::string_view statTerm, std::string_view figure) {
    return fmt::format("{} {}  <color=#53D94D>{}</color>", Term("txt_panel_skin_list_attraction_00"), Term(statTerm),
                       figure);
}

}  // namespace

std::string SkinEffectText(const StructuresSkinsData& skin) {
    using enum SkinsEffectType::Type;
    const StructuresSkinsData::Data& row = skin.data;
    // The sign tells how the figure works: a multiplier of 1.5 reads x1.5 and a capacity of 4
    // reads +4, while a duration is given without an added sign.
    switch (row.Effect_Type) {
        case TicketPrice:
            return Bonus("txt_panel_upgrade_content_ticket_01", "x" + FormatNumber(row.Effect_Multiplier, "f1"));
        case Capacity: return Bonus("txt_panel_upgrade_content_capacity_00", "+" + FormatNumber(row.Effect_Qty, "f0"));
        case Duration: return Bonus("txt_panel_upgrade_content_duration_00", FormatNumber(row.Effect_Qty, "f2"));
        default: return CleanedDescription(skin.description);
    }
}

}  // namespace velmora
