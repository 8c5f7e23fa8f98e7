/*
 * Builds the term keys for a quest's text and lists the fields of quests and of the difficulty
 * sequence for a record.
 */
#include "progression/quests/QuestData.h"

#include "core/design/EnumNames.h"
#include "platform/storage/Record.h"
#include "platform/text/Terms.h"

namespace velmora {

// The key depends on the type alone, so quests of one type share a text, whatever their target or
// structure.
std::string QuestData::m_description() const {
    return engine::Term(fmt::format("Quest/QUEST_DESC_TYPE_{}", NameOf(data.Type)));
}

std::string QuestData::m_description_piers() const {
    return engine::Term(fmt::format("Quest/QUEST_DESC_TYPE_{}_Piers", NameOf(data.Type)));
}

void QuestData::Data::Fields(engine::Record& r) {
    r("Group", Group);
    r("Difficulty", Difficulty);
    r("Type", Type);
    r("Parameter1", Parameter1);
    r("Parameter2", Parameter2);
    r("Reward", Reward);
    r("Reward_Qty", Reward_Qty);
}

void QuestData::Fields(engine::Record& r) {
    r("displayName", displayName);
    r("uniqueID", uniqueID);
    r("data", data);
}

void QuestSequence::Fields(engine::Record& r) {
    r("difficultSeq", difficultSeq);
}

}  // namespace velmora
