/*
 * Listens to events of the park, the videos, the purchases and the player's progress, and records
 * them as named analytics events. Awake subscribes; Start opens the analytics service and asks for
 * the device's public IP address. The handlers turn their arguments into parameters and end in
 * RecordEvent, which puts the common ones in front. Structure and manager steps pass through
 * RecordFunnel with the time since the step before, taken from stamps in the save.
 */
#include "social/analytics/DDNAManager.h"

#include <type_traits>

#include "core/app/AppID.h"
#include "core/design/Database.h"
#include "core/design/EnumNames.h"
#include "core/save/PlayerSave.h"
#include "core/support/OutliveScenes.h"
#include "platform/host/Clock.h"
#include "platform/host/Device.h"
#include "platform/scene/Log.h"
#include "platform/services/Http.h"
#include "platform/storage/Settings.h"
#include "progression/achievements/Achievements_Controller.h"
#include "progression/quests/QuestPanel.h"
#include "progression/staff/StaffCannotUpgradePanel.h"
#include "progression/staff/StaffInventory.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/InvestButton.h"
#include "rewards/adpier/SpecialVisitorsPanel.h"
#include "rewards/ads/AppLovinController.h"
#include "rewards/boosters/CoinBoosterContent.h"
#include "rewards/chest/FloatingChestBoxPanel.h"
#include "rewards/lootbox/LootBoxPanel.h"
#include "rewards/offline/OfflinePanel.h"
#include "shop/offers/IAPInfoPanel.h"
#include "shop/panel/IAPPanel.h"
#include "shop/store/IAPController.h"
#include "shop/tiles/IAPContent.h"
#include "world/managers/Structure_Manager.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

namespace Log = engine::Log;
using engine::Clock;
using engine::Device;
using engine::EventParams;

// An address in text, IPv6 included, with room for a line end.
constexpr std::size_t kMaxIPBytes = 64;

// The enum's value is the index into the words, so their order must follow the enum. A target of
// S01 with type 1 gives set_S01_queue; a type beyond the words gives set_S01_ with nothing after
// it. A negative type turns into a huge index and ends the same way.
std::string SetNameOf(const StructureInvestmentData::Data& investment) {
    constexpr std::array kTypeWords{"income", "queue", "ride"};
    const auto type = static_cast<size_t>(investment.Type);
    return fmt::format("set_{}_{}", investment.TargetStructure, type < kTypeWords.size() ? kTypeWords[type] : "");
}

// A funnel step names its structure by uid; one that the design does not know is logged and not recorded.
std::shared_ptr<StructuresData> StructureFor(std::string_view evtName, std::string_view uid) {
    auto row = Design().GetStructuresData(uid);
    if (!row) Log::Error("Event: {}, Structure data is null, please check ddna manager", evtName);
    return row;
}

// Each parameter adds a space before it and a comma after it, so a = 1 and b = 2 read " a = 1, b =
// 2," in the log.
std::string Describe(const EventParams& params) {
    std::string text;
    for (const engine::EventParam& param : params) {
        std::visit([&](const auto& value) { text += fmt::format(" {} = {},", param.name, value); }, param.value);
    }
    return text;
}

}  // namespace

void DDNAManager::Awake() {
    // On false nothing is subscribed: a second recorder that listened as well would record the
    // same events twice.
    if (!OutliveScenes(*this, instance)) return;
    ListenToPark();
    ListenToVideos();
    ListenToPurchases();
    ListenToProgress();
}

void DDNAManager::Start() {
    engine::Analytics::current->Start(true);
    FetchIP();
}

// What is recorded

void DDNAManager::ListenToPark() {
    // An unlock brings a uid and a level change brings the structure itself. Both end in
    // RecordLevel, so an unlock is a step of the same funnel as the levels after it.
    StructuresData::onUnlock.Add(this, [this](const std::string& uid) {
        if (const auto structure = StructureFor("structureFunnel", uid)) RecordLevel(*structure);
    });
    StructuresData::onStructureLevelChanged.Add(this, &DDNAManager::RecordLevel);
    Structure_Manager::onManagerBoughtUID.Add(this, [this](const std::string& uid) {
        if (const auto structure = StructureFor("unlockManagerFunnel", uid)) RecordManager(*structure);
    });
    InvestButton::onInvestUpgradeAnalytic.Add(this, [this](const StructureInvestmentData::Data* investment) {
        if (!investment) return Log::Error("Investment data is null, please check ddna manager");
        RecordEvent("investment", {{"setName", SetNameOf(*investment)}, {"tier", investment->Tier}});
    });
}

void DDNAManager::ListenToVideos() {
    AppLovinController::onAdsRequest.Add(this, [this](const std::string& type, const std::string& placement) {
        RecordEvent("adRequest", {{"adRewardType", type}, {"adPlacement", placement}});
    });

    // The offers of these windows alone are recorded. The chest's prompt, the emoji panel, the offer pop-up and the
    // event shop raise video events too, which nobody here hears.
    const auto record = [this](const char* name, AdsEvent& source) {
        // The handler outlives this call and keeps only the pointer in name, so pass a string
        // literal and not the text of a temporary.
        source.Add(this, [=, this](const std::string& type, const std::string& placement, float amount, float time) {
            RecordEvent(
                name,
                {{"adRewardType", type}, {"adPlacement", placement}, {"reward_amount", amount}, {"duration", time}});
        });
    };
    // The argument carries only the window's type, so no window is needed here. A window fits if
    // it has all four static events; one with fewer must be listed event by event, as below.
    const auto recordWhole = [&]<class Window>(std::type_identity<Window>) {
        record("adPrompt", Window::onAdsPrompt);
        record("adShow", Window::onAdsAccept);
        record("adImpression", Window::onAdsSuccess);
        record("adClosed", Window::onAdsClose);
    };
    recordWhole(std::type_identity<OfflinePanel>());
    recordWhole(std::type_identity<CoinBoosterContent>());
    recordWhole(std::type_identity<FloatingChestBoxPanel>());
    recordWhole(std::type_identity<SpecialVisitorsPanel>());
    // For a video in the shop the prompt is raised by the panel and the three later events by the
    // tile, so the full set comes from two classes.
    record("adPrompt", IAPPanel::onAdsPrompt);
    record("adShow", IAPContent::onAdsAccept);
    record("adImpression", IAPContent::onAdsSuccess);
    record("adClosed", IAPContent::onAdsClose);
    record("adPrompt", StaffCannotUpgradePanel::onAdsPrompt);
    record("adPrompt", LootBoxPanel::onAdsPrompt);
}

void DDNAManager::ListenToPurchases() {
    // Makes one handler for each event name. The name is copied into the inner lambda, as that one
    // is still called after this function has returned.
    const auto recordAs = [this](const char* name) {
        return [this, name](const std::string& id, const std::string& trigger) {
            RecordEvent(name, {{"iapId", id}, {"triggerType", trigger}});
        };
    };
    IAPInfoPanel::onIAPEventPrompt.Add(this, recordAs("iapPrompt"));
    IAPController::onIAPEventAccept.Add(this, recordAs("iapAttempt"));
    IAPController::onIAPEventSuccess.Add(this, recordAs("iapSuccess"));
    IAPController::onIAPEventFailed.Add(this, recordAs("iapFailed"));
}

void DDNAManager::ListenToProgress() {
    TutorialManager::onTutorialProcess.Add(this, [this](int step, std::string_view name, const auto&) {
        RecordEvent("tutorialFunnel",
                    {{"stepName", std::string(name)}, {"step", step}, {"totalPlayTime", Save().GetTotalPlayTimeSec()}});
    });

    const auto recordAchievementAs = [this](const char* name) {
        return [this, name](const std::string& type, const std::string& param, float amount) {
            RecordEvent(
                name,
                {{"achievementType", type}, {"dataParam", param.empty() ? "NO PARAM" : param}, {"amount", amount}});
        };
    };
    Achievements_Controller::onAchievementEventGenerate.Add(this, recordAchievementAs("achievementGenerate"));
    Achievements_Controller::onAchievementEventComplete.Add(this, recordAchievementAs("achievementComplete"));

    QuestPanel::onQuestCompleteAnalytic.Add(this, [this](const QuestData* quest) {
        if (!quest) return Log::Error("Event: questComplete, Quest data is null, please check ddna manager");
        RecordEvent("questComplete", {{"questID", quest->uniqueID},
                                      {"questType", std::string(NameOf(quest->data.Type))},
                                      {"questGroup", quest->data.Group},
                                      {"questDifficulty", quest->data.Difficulty}});
    });

    // Staff levels count from zero here and from one in the record: an unlock passes 0 and is
    // recorded as level 1, and a level-up that passes 1 is recorded as level 2.
    const auto recordStaff = [this](const std::string& uid, int level) {
        RecordEvent("staffFunnel", {{"staffID", uid}, {"levelNum", level + 1}});
    };
    StaffInventory::onLevelUp.Add(this, recordStaff);
    StaffInventory::onUnlocked.Add(this, [recordStaff](const std::string& uid) { recordStaff(uid, 0); });
}

// The funnels

void DDNAManager::RecordLevel(const StructuresData& structure) {
    AnalyticsSaveData& saved = Saved().analyticsData;
    const std::int64_t now = Clock::UnixNow();
    // The old stamp is read and used before AddUnlockData, which stores the new one. With 1000
    // saved and 1600 now the step took 600 seconds; a structure with no stamp yet gives 0.
    const auto* previous = saved.FindUnlockData(structure.uniqueID);
    RecordFunnel("structureFunnel", structure, previous ? now - previous->timeStamp : 0);
    saved.AddUnlockData(structure.uniqueID, structure.CurrentLevel().thisLevel, now);
}

void DDNAManager::RecordManager(const StructuresData& structure) {
    const std::int64_t now = Clock::UnixNow();
    // The exchange stores the new stamp and returns the old one in a single step. There is one
    // stamp for the whole park, so the time runs from the last manager bought for whichever
    // structure, not for this one. A stamp of 5000 and a purchase at 5090 give 90; a stamp of 0
    // means that none was bought before.
    const std::int64_t previous = std::exchange(Saved().analyticsData.unlockManagerTimestamp, now);
    RecordFunnel("unlockManagerFunnel", structure, previous != 0 ? now - previous : 0);
}

void DDNAManager::RecordFunnel(const std::string& evtName, const StructuresData& structure, std::int64_t timeDelta) {
    RecordEvent(evtName, {{"structureId", structure.uniqueID},
                          {"structureName", structure.displayName},
                          {"structureLevel", structure.CurrentLevel().thisLevel},
                          {"totalPlayTime", Save().GetTotalPlayTimeSec()},
                          {"timeDelta", timeDelta}});
}

// Recording

void DDNAManager::RecordEvent(const std::string& evtName, const EventParams& dict) {
    // A look-up that failed is tried again with the next event. Recording does not wait for the
    // answer: the event carries the address known when CommonParams runs, which may still be the
    // placeholder.
    if (ip == kUnknownIP) FetchIP();
    EventParams params = CommonParams();
    params.insert(params.end(), dict.begin(), dict.end());
    // The log shows only the event's own parameters, not the common ones.
    if (Device::isDebugBuild) Log::Info("[DDNA Manager] Record Event: {}, params:{}", evtName, Describe(dict));
    engine::Analytics::current->Record(evtName, params);
}

// These are read anew for each event, so the balances are those at the moment of recording, after
// whatever the game has already added or taken. They go out as text.
EventParams DDNAManager::CommonParams() const {
    return {{"bundleId", AppID::GetAppID()},
            {"clientVersion", Device::version},
            {"coinBalance", Saved().softCurrency.ToString()},
            {"daySinceInstall", Save().GetTotalPlayDay()},
            {"deviceName", Device::model},
            {"gemBalance", Saved().hardCurrency.ToString()},
            {"installDateTime", Save().GetDateTimeOnInstall()},
            {"ipAddress", ip},
            {"sessionCount", Saved().sessionCount}};
}

void DDNAManager::FetchIP() {
    const std::string host = engine::Settings::Text("analytics.ipEchoHost");
    // An empty host setting switches the look-up off. The address then stays unknown, and each
    // event passes through here again without sending a request.
    if (host.empty()) return;

    const engine::HttpRequest request{.url = fmt::format("https://{}/", host), .maxReplyBytes = kMaxIPBytes};
    // Each request takes the next number, and only the answer to the newest one counts. If an
    // event starts look-up 2 while 1 is still under way, the answer to 1 is dropped, even when it
    // comes last.
    engine::Http::Send(this, request, [this, lookup = ++latestLookup](const engine::HttpReply& reply) {
        if (lookup != latestLookup || !reply.IsSuccess()) return;
        // Only the first line is kept. Without a line end find_first_of gives npos, and substr
        // then takes the whole reply.
        const std::string address = reply.body.substr(0, reply.body.find_first_of("\r\n"));
        Log::Info(Log::Excerpt(address));
        // An empty first line changes nothing, so an address found earlier is not lost and an
        // unknown one is asked for again.
        if (!address.empty()) ip = address;
    });
}

}  // namespace velmora
