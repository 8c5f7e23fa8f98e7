/*
 * Sits between the importer and the workbook and adds level tabs computed from formulas.
 * QueryWorksheets reads the curves and milestones, expands each curve into cells, stores them in
 * generated, and lists the new tabs beside the real ones. QueryCells then answers from generated
 * and asks the workbook for the rest. QueryWorksheets must therefore run first, and each call
 * discards the tabs of the one before.
 */
#include "devtools/import/LevelCurveFeed.h"

#include "devtools/import/RowReader.h"
#include "world/structures/StructureLevelData.h"

namespace velmora {
namespace {

using namespace Tessfin::Sheets;

constexpr std::string_view kCurvesTab = "LevelCurves";
constexpr std::string_view kMilestonesTab = "LevelMilestones";
constexpr int kMostLevels = 1000;

struct Curve {
    std::string uid, plan, partner;
    int levels = 0;
    float buildCost = 0, firstUpgrade = 0, costGrowth = 0;
    float ticket = 0, ticketStep = 0, ticketGrowth = 0;
    int capacity = 0, queue = 0;
    float duration = 0, unload = 0;

    // Level 1 is the building cost; growth starts after level 2. With firstUpgrade 100 and
    // costGrowth 1.5, level 2 costs 100 and level 4 costs 100 * 1.5^2 = 225.
    double CostOf(int level) const { return level == 1 ? buildCost : firstUpgrade * std::pow(costGrowth, level - 2); }
    // Combines a linear and an exponential rise, both neutral at level 1. With ticket 10,
    // ticketStep 0.5 and ticketGrowth 2, level 3 gives 10 * 2 * 4 = 80.
    double TicketAt(int level) const {
        return ticket * (1.0 + ticketStep * (level - 1)) * std::pow(ticketGrowth, level - 1);
    }
};

struct Milestone {
    StructuresRewardType::Type type = StructuresRewardType::Type::None;
    float amount = 0;
    bool isForPartner = false;
};

// By plan and level.
using Milestones = std::map<std::pair<std::string, int>, Milestone>;

Curve ReadCurve(RowReader in) {
    Curve curve;
    in("UID", curve.uid);
    in("Levels", curve.levels);
    in("BuildCost", curve.buildCost);
    in("FirstUpgrade", curve.firstUpgrade);
    in("CostGrowth", curve.costGrowth);
    in("Ticket", curve.ticket);
    in("TicketStep", curve.ticketStep);
    in("TicketGrowth", curve.ticketGrowth);
    in("Capacity", curve.capacity);
    in("Duration", curve.duration);
    in("Queue", curve.queue);
    in("Unload", curve.unload);
    in("Plan", curve.plan);
    // The uid must be read before this line, which passes it as the fallback partner.
    in("Partner", curve.partner, curve.uid);
    // The upper bound limits how many rows LevelTab generates for one curve.
    if (curve.levels < 1 || curve.levels > kMostLevels) in.Fail("Levels", fmt::format("from 1 to {}", kMostLevels));
    return curve;
}

Milestones ReadMilestones(const Sheet& sheet, Complaints& complaints) {
    Milestones milestones;
    for (const Block& plan : BlockExtensions::GetBlocks(sheet, "Plan")) {
        for (const Row& row : plan) {
            RowReader in(row, complaints);
            int level = 0;
            in("Level", level);
            // The plan name comes from the block, so its rows share it. A second row for the same
            // plan and level writes into the same entry. Level must be read first, as it is part
            // of the key.
            Milestone& milestone = milestones[{plan.ParseString("Plan"), level}];
            in("Type", milestone.type);
            in("Amount", milestone.amount);
            in("ForPartner", milestone.isForPartner);
        }
    }
    return milestones;
}

// Whole coins, and no more digits than a label shows.
std::string MoneyText(double amount) {
    // Above four digits the text becomes rounded scientific notation: 1234.4 gives 1234, and
    // 12345.6 gives 1.235E+04.
    return fmt::format("{:.4G}", std::round(amount));
}

std::vector<FeedCell> LevelTab(const Curve& curve, const Milestones& milestones) {
    std::vector<FeedCell> cells;
    int row = 0;
    const auto addRow = [&](std::initializer_list<std::string> texts) {
        ++row;
        int column = 0;
        for (const std::string& text : texts) {
            ++column;
            // Blank texts make no cell but still count as a column, so later values stay under
            // their titles. Rows and columns count from 1; level 1 lands in row 2.
            if (!text.empty()) cells.push_back({row, column, text});
        }
    };

    addRow({"Level", "UpgradeCost", "UpgradeCost_Gem", "TicketPrice", "BoosterAdj", "Capacity", "Duration",
            "QueueCount", "UnloadFrequency", "TargetRewardType", "TargetRewardAmount", "TargetStructureId"});
    for (int level = 1; level <= curve.levels; ++level) {
        const auto found = milestones.find({curve.plan, level});
        // A level without a milestone gets the default one, with type None and amount 0.
        const Milestone milestone = found != milestones.end() ? found->second : Milestone();
        std::string target;
        // Other reward types leave the target blank.
        if (milestone.type == StructuresRewardType::Type::TicketPrice)
            target = milestone.isForPartner ? curve.partner : curve.uid;
        addRow({fmt::to_string(level), MoneyText(curve.CostOf(level)), "", MoneyText(curve.TicketAt(level)), "",
                fmt::to_string(curve.capacity), fmt::to_string(curve.duration), fmt::to_string(curve.queue),
                fmt::to_string(curve.unload), std::string(NameOf(milestone.type)), fmt::to_string(milestone.amount),
                target});
    }
    return cells;
}

}  // namespace

std::vector<WorksheetEntry> LevelCurveFeed::QueryWorksheets(const std::string& spreadsheetId) {
    generated.clear();
    auto entries = workbook.QueryWorksheets(spreadsheetId);
    // The pointer refers into entries and is no longer good after a push_back.
    const auto entryOf = [&](std::string_view title) -> const WorksheetEntry* {
        const auto found = std::ranges::find(entries, title, &WorksheetEntry::title);
        return found != entries.end() ? &*found : nullptr;
    };
    // Without a curves tab the feed passes the workbook through unchanged.
    if (!entryOf(kCurvesTab)) return entries;

    // Each of the two tabs is read once and handed on as read, so that an edit made meanwhile cannot mix versions.
    const auto readOnce = [&](const WorksheetEntry& entry) -> const std::vector<FeedCell>& {
        return generated[entry.title] = workbook.QueryCells(entry);
    };
    Complaints complaints;
    Milestones milestones;
    if (const WorksheetEntry* entry = entryOf(kMilestonesTab)) {
        milestones = ReadMilestones(Sheet(entry->title, readOnce(*entry)), complaints);
    }
    const Sheet curves(std::string(kCurvesTab), readOnce(*entryOf(kCurvesTab)));
    for (const Row& row : curves) {
        const Curve curve = ReadCurve({row, complaints});
        // Milestone complaints share this list, so they too stop the work before a curve is
        // expanded.
        if (!complaints.empty()) throw std::runtime_error(complaints.front());
        // A real tab wins over a curve with the same uid. Generated entries are found as well, so
        // of two curves with one uid the first counts.
        if (entryOf(curve.uid)) continue;
        generated[curve.uid] = LevelTab(curve, milestones);
        entries.push_back({.title = curve.uid});
    }
    return entries;
}

std::vector<FeedCell> LevelCurveFeed::QueryCells(const WorksheetEntry& entry) {
    const auto tab = generated.find(entry.title);
    return tab != generated.end() ? tab->second : workbook.QueryCells(entry);
}

}  // namespace velmora
