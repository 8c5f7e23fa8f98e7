#include "devtools/bake/ModelRows.h"

#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using namespace Tessfin::Sheets;

// The non-empty uids of a tab's column, in sheet order, each once. A missing tab lists none: the import names it.
std::vector<std::string> Listed(const SheetsByTitle& sheets, std::string_view title, std::string_view column) {
    std::vector<std::string> uids;
    const auto tab = sheets.find(title);
    if (tab == sheets.end()) return uids;
    for (const Row& row : tab->second) {
        std::string uid = row.ParseString(column);
        if (!uid.empty() && std::ranges::find(uids, uid) == uids.end()) uids.push_back(std::move(uid));
    }
    return uids;
}

// Puts the authored rows in the list's order, adding a row for each uid that none has, and pictures every listed row
// that names no picture by its model. Returns the uids of the authored rows that the list leaves out; they are kept,
// last.
template <class T>
std::vector<std::string> FollowList(Rows<T>& authored, const std::vector<std::string>& listed) {
    Rows<T> ordered;
    for (const std::string& uid : listed) {
        auto row = FindRow(authored, &ObjectData::uniqueID, uid);
        if (!row) {
            row = std::make_shared<T>();
            row->uniqueID = uid;
        }
        if (row->icon.empty()) row->icon = "model:" + uid;
        if (row->iconSquare.empty()) row->iconSquare = row->icon;
        ordered.push_back(std::move(row));
    }
    std::vector<std::string> unlisted;
    for (const auto& row : authored) {
        if (std::ranges::find(ordered, row) != ordered.end()) continue;
        unlisted.push_back(row->uniqueID);
        ordered.push_back(row);
    }
    authored = std::move(ordered);
    return unlisted;
}

}  // namespace

Complaints AddModelRows(const SheetsByTitle& sheets, Database& database) {
    std::vector<std::string> structures = Listed(sheets, "StructureList", "UniqueID");
    // Islands are authored; the list only names them.
    std::erase_if(structures, [&](const std::string& uid) {
        return FindRow(database.data.islandDatas, &ObjectData::uniqueID, uid) != nullptr;
    });

    Complaints complaints;
    for (const std::string& uid : FollowList(database.data.structuresDatas, structures)) {
        complaints.push_back(fmt::format("{} is authored, but the StructureList tab leaves it out", uid));
    }
    // An authored skin that the tab leaves out keeps no name, and the design rules say so.
    FollowList(database.data.structuresSkinsDatas, Listed(sheets, "StructureSkins", "UID"));
    database.Link();
    return complaints;
}

}  // namespace velmora
