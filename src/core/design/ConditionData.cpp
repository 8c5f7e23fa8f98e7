/*
 * Ties each column of a condition row, and the list of rows, to the key under which a record
 * stores it.
 */
#include "core/design/ConditionData.h"

#include "platform/storage/Record.h"

namespace velmora {

void ConditionData::Data::Fields(engine::Record& r) {
    r("UID", UID);
    r("Is_Not_Unlock", Is_Not_Unlock);
    r("Is_Free", Is_Free);
    r("With_Structures", With_Structures);
    r("Structures_Required_01", Structures_Required_01);
    r("Structures_Required_02", Structures_Required_02);
}

void ConditionData::Fields(engine::Record& r) {
    r("datas", datas);
}

}  // namespace velmora
