#include "core/design/ObjectData.h"

#include "platform/storage/Record.h"
#include "platform/text/Terms.h"

namespace velmora {

std::string TermOr(const std::string& term, const std::string& fallback) {
    return engine::Terms::Has(term) ? engine::Term(term) : fallback;
}

std::string ObjectData::m_displayName() const {
    return TermOr(uniqueID + "_NAME", displayName);
}

std::string ObjectData::m_description() const {
    return TermOr(m_descriptionKey(), description);
}

void ObjectData::Fields(engine::Record& r) {
    r("icon", icon);
    r("displayName", displayName);
    r("uniqueID", uniqueID);
    r("description", description);
}

}  // namespace velmora
