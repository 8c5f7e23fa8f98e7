#pragma once

#include <cstdint>

#include "core/design/ObjectData.h"
#include "core/numbers/SuperBigFloat.h"
#include "ui/text/LocalizationHelper.h"

namespace velmora {

// The price and timed skill of each manager. A structure without a row cannot hire one.
struct StructureManagerData {
    enum class Effect_Type : std::uint8_t { None, IncreaseTicketPrice, IncreaseStructureSpeed, LowerUpgradeCost };

    struct Data {
        std::string UID;
        int DescVariantId = 0;
        SuperBigFloat Soft_Currency_Required;
        float Duration = 0;
        float Cooldown = 0;  // counted from the skill's start
        Effect_Type effect_Type = Effect_Type::None;
        float Effect_Percent = 0;  // a fraction: 0.5 is 50 %
        std::string Description;

        std::string m_descriptionKey() const { return UID + "_MANAGER_DESC"; }
        std::string m_Description() const { return LocalizationHelper::GetTerm(m_descriptionKey(), Description); }
        std::string passiveDescKey() const { return "Structures/manager_passive_auto"; }
        std::string activeDescKey() const;

        void Fields(engine::Record& r);
    };

    Rows<Data> datas;

    std::shared_ptr<Data> GetData(std::string_view uid) const { return FindRow(datas, &Data::UID, uid); }

    void Fields(engine::Record& r);
};

}  // namespace velmora
