/*
 * Turns a row's uid into term keys, so ST00 asks for ST00_NAME, and lists the four columns that
 * derived rows such as StaffData put before their own.
 */
#include "core/design/ObjectData.h"

#include "platform/storage/Record.h"
#include "ui/text/LocalizationHelper.h"

namespace velmora {

std::string ObjectData::m_displayName() const {
    return LocalizationHelper::GetTerm(uniqueID + "_NAME", displayName);
}

std::string ObjectData::m_description() const {
    return LocalizationHelper::GetTerm(m_descriptionKey(), description);
}

void ObjectData::Fields(engine::Record& r) {
    r("icon", icon);
    r("displayName", displayName);
    r("uniqueID", uniqueID);
    r("description", description);
}

}  // namespace velmora
