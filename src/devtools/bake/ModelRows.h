#pragma once

#include "core/design/Database.h"
#include "devtools/import/RowReader.h"
#include "devtools/sheets/Worksheet.h"

namespace velmora {

// The rows that a ride and its skins would otherwise need in authored/database.json. Before the import runs, the
// bake gives every structure of the tab "StructureList" and every skin of "StructureSkins" that has no row one, puts
// the structures in the list's order, and pictures each listed row that names no picture by its model
// ("model:<uid>"). The import itself adds no row, so this is what lets a new ride be only its model and its tabs.
// Gives one line for each authored structure that the list leaves out; such rows are kept, last.
Complaints AddModelRows(const Tessfin::Sheets::SheetsByTitle& sheets, Database& database);

}  // namespace velmora
