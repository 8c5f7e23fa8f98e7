#pragma once

#include <nlohmann/json.hpp>

#include "devtools/sheets/FeedClient.h"
#include "support/LoopbackHost.h"

namespace velmora {

// Publishes a workbook on the loopback address as the spreadsheet "park", as the online spreadsheet does. Beside it,
// "unpublished" lists no tab and "garbled" answers with no feed.
class SheetHost {
public:
    explicit SheetHost(Tessfin::Sheets::FeedClient& workbook) {
        nlohmann::json entries;
        for (const auto& entry : workbook.QueryWorksheets("")) {
            nlohmann::json cells;
            for (const auto& [row, column, value] : workbook.QueryCells(entry)) {
                cells.push_back({{"row", row}, {"column", column}, {"value", value}});
            }
            const std::string id = std::to_string(entries.size());
            Publish("/feeds/cells/park/" + id + "/public/full", {{"cells", cells}});
            entries.push_back({{"title", entry.title}, {"id", id}});
        }
        Publish("/feeds/worksheets/park/public/full", {{"entries", entries}});
        Publish("/feeds/worksheets/unpublished/public/full", {{"entries", nlohmann::json::array()}});
        Publish("/feeds/worksheets/garbled/public/full", "<html>");

        host.server.set_tcp_nodelay(true);
        host.server.set_keep_alive_max_count(1);
        host.Start();
        address = host.Address();
    }

    std::string address;

private:
    void Publish(const std::string& path, const nlohmann::json& feed) {
        host.server.Get(path, [text = feed.dump()](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(text, "application/json");
        });
    }

    LoopbackHost host;
};

}  // namespace velmora
