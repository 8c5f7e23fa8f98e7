/*
 * Fills one toast from two sources and shows it. A structure's level change is filtered by reward
 * type and its texts come from the design data, while an investment arrives with its sprite and
 * texts ready made. Both handlers finish in OpenPage, after the content is set.
 */
#include "progression/upgrades/UpgradeBonusNotification.h"

#include "core/Data.h"
#include "core/design/Database.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/upgrades/InvestButton.h"
#include "world/structures/StructuresData.h"

namespace velmora {

void UpgradeBonusNotification::Awake() {
    StructuresData::onStructureLevelChanged.Add(this, &UpgradeBonusNotification::OnStructureLevelChanged);
    InvestButton::onInvestUpgrade.Add(this, &UpgradeBonusNotification::OnInvestUpgrade);
}

void UpgradeBonusNotification::OpenPage() {
    // Switching off first lets a toast that is still showing start again, since activating an
    // active object would change nothing.
    root->SetActive(false);
    root->SetActive(true);
}

void UpgradeBonusNotification::OnStructureLevelChanged(const StructuresData& data) {
    const StructureLevelData& level = data.CurrentLevel();
    // The level read here is the one just reached; rewards of another type leave the toast
    // untouched.
    if (level.TargetRewardType != StructuresRewardType::Type::TicketPrice) return;

    const std::string target = Design().GetStructuresName(level.TargetStructureId);
    icon->sprite = Design().GetStructuresIcon(level.TargetStructureId);
    title->SetText(target);
    description->SetTerm("Structures/txt_ticket_reward_desc");
    description->SetParam("structure", target);
    description->SetParam("amount", engine::FormatNumber(level.TargetRewardAmount));
    OpenPage();
}

void UpgradeBonusNotification::OnInvestUpgrade(const std::string& sprite, const std::string& displayName,
                                               const std::string& desc) {
    icon->sprite = sprite;
    title->SetText(displayName);
    description->SetText(desc);
    OpenPage();
}

}  // namespace velmora
