/*
 * Reads a published spreadsheet over HTTP. Both queries go through FetchList, which fetches a URL
 * and returns the array under one key of the JSON reply. QueryWorksheets builds the full cells URL
 * of each tab into its address, so QueryCells needs no spreadsheet id.
 */
#include "devtools/sheets/HttpFeedClient.h"

#include <nlohmann/json.hpp>

#include "devtools/sheets/Worksheet.h"
#include "platform/scene/Log.h"
#include "platform/services/Http.h"
#include "platform/storage/Json.h"

namespace velmora::Tessfin::Sheets {
namespace {

engine::Json FetchList(const std::string& url, const std::string& key) {
    const engine::HttpReply reply =
        engine::Http::Fetch({.url = url, .headers = {fmt::format("User-Agent: {}", API::ServiceName)}});
    const std::string address = engine::Log::Address(url);
    // A request that did not finish is described by its error text; the status is looked at only
    // once there is a reply.
    if (!reply.IsFinished()) throw std::runtime_error(fmt::format("{}: {}", address, reply.error));
    if (!reply.IsSuccess()) throw std::runtime_error(fmt::format("{}: status {}", address, reply.status));

    engine::Json feed = engine::ParseJson(reply.body);
    // The type is tested first because indexing a non-object by key throws a less helpful error. A
    // missing key reads as null, which is no array; an empty array passes.
    if (!feed.is_object() || !feed[key].is_array()) throw std::runtime_error(address + ": the reply is not a feed");
    return std::move(feed[key]);
}

}  // namespace

std::vector<WorksheetEntry> HttpFeedClient::QueryWorksheets(const std::string& spreadsheetId) {
    std::vector<WorksheetEntry> entries;
    for (const auto& entry : FetchList(host + fmt::format(API::WorksheetQuery, spreadsheetId), "entries")) {
        const auto id = entry.at("id").get<std::string>();
        entries.push_back(
            {entry.at("title"), fmt::format("{}/feeds/cells/{}/{}/public/full", host, spreadsheetId, id)});
    }
    return entries;
}

std::vector<FeedCell> HttpFeedClient::QueryCells(const WorksheetEntry& entry) {
    std::vector<FeedCell> cells;
    for (const auto& cell : FetchList(entry.address, "cells")) {
        // `at` throws when a field is missing, so an incomplete cell fails the whole query.
        cells.push_back({cell.at("row"), cell.at("column"), cell.at("value")});
    }
    return cells;
}

}  // namespace velmora::Tessfin::Sheets
