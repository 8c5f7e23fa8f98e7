/*
 * Loads, stores and deletes the player's save, held either in the preferences or in a dated file,
 * and answers questions about the data. Load fills `data` and announces it; Save stamps the time,
 * writes the document and reports trouble or recovery once each. A damaged text stays in memory
 * until a copy of it is on disk, and StoreDocument refuses to overwrite anything before that. Save
 * does nothing until `isReadyToSave` is set, and clearing the data resets that flag.
 */
#include "core/save/PlayerSave.h"

#include <cerrno>

#include "core/design/Database.h"
#include "core/design/Uids.h"
#include "core/support/Utils.h"
#include "platform/host/Clock.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Record.h"
#include "social/network/FacebookController.h"

namespace velmora {

using engine::Files;
using engine::Preferences;
namespace Log = engine::Log;

namespace {

constexpr double kSecondsPerDay = 86'400;

std::int64_t ProcessSeconds() {
    // Whole seconds at both ends of a span lose nothing over many saves: readings of 10.9 and 12.1
    // count as 10 and 12, and the next span starts from 12.
    return static_cast<std::int64_t>(engine::Time::Real());
}

std::optional<double> SecondsSinceOrLog(const std::string& stamp, std::string_view asker) {
    // Gives nothing for a missing as well as for an unreadable stamp; only the log tells them
    // apart, and each caller picks its own fallback.
    const auto seconds = Utils::SecondsSince(stamp);
    if (!seconds) Log::Info("({}){}", asker, stamp.empty() ? "No save data" : "Error DateTime");
    return seconds;
}

// A booster is a design row, or the gift of a staff member whose level then gives the multiplier.
float BoosterMultiplier(const std::string& uid, const StaffInventory& staff) {
    // The booster table wins when it knows the UID. Otherwise both the design row and the owned
    // staff member are needed, and a UID lacking either adds 0 to the sum.
    if (const auto booster = Design().data.boosterData.GetData(uid)) return booster->data.Booster_Multiplier;
    const auto row = Design().GetStaffData(uid);
    const auto member = staff.GetData(uid);
    return row && member ? row->GetCurrentLvData(member->lv).GetBuffParameter1Float() : 0;
}

// The date with dashes: a short date written with slashes would make folders of the name.
std::string DatedSaveName() {
    // Padding with zeros makes the names sort by date: month 09 comes before 10, whereas a bare 9
    // would come after it.
    const engine::Calendar today = engine::CalendarOf(engine::Clock::LocalNow());
    return fmt::format("{}{:04}-{:02}-{:02}", PlayerSave::kSaveNamePrefix, today.year, today.month, today.day);
}

// The dates sort as their names do.
std::string NewestSaveName() {
    // An empty string sorts before every name, so the result stays empty when no save file is
    // found.
    std::string newest;
    for (const auto& file : Files::List(Files::DataPath(), "")) {
        const std::string name = file.filename().string();
        if (name.starts_with(PlayerSave::kSaveNamePrefix)) newest = std::max(newest, name);
    }
    return newest;
}

}  // namespace

bool PlayerSave::Load() {
    // The name found is kept, so later saves go on writing to that same file rather than starting
    // one for today.
    if (isUseSavePath && saveName.empty()) saveName = NewestSaveName();
    if (const auto keptPrefs = Preferences::TakeSetAsideFile()) NoteCopy({.file = *keptPrefs});
    const auto document = StoredDocument();
    engine::Record::Damage damage;
    // With no document at all this is false as well, but the damage branch below also asks for a
    // document, so a first start reports no damage.
    const bool isLoaded = document && engine::FromJson(*document, data, &damage);
    // The next save would lose what could not be read, so the text is kept as it stands, as a whole damaged one is.
    if (document && (!isLoaded || damage.count > 0)) {
        damagedText = *document;
        isDamagedTextPartlyRead = isLoaded;
        // What is left may not be enough to go on with: without its tutorial flags a park is a new one.
        isDamagedTextNewGame = !isLoaded || data.StartsAfresh();
        // When the copy fails, the text stays in `damagedText` and StoreDocument tries again at
        // each save.
        const auto copy = KeepDamagedText();
        if (!isLoaded && copy) {
            Log::Error("The save is damaged. Its text is kept in {}; a new game begins.", copy->string());
        } else if (!isLoaded) {
            Log::Error("The save is damaged, and cannot be copied aside yet. Nothing replaces it until it is.");
        } else {
            Log::Error(
                "The save is damaged: {} of its values cannot be kept, the first at {}, and have their defaults. {}",
                damage.count, damage.first,
                !copy ? "It cannot be copied aside yet, and nothing replaces it until it is."
                : isDamagedTextNewGame
                    ? fmt::format("Its text is kept in {}; a new game begins.", copy->string())
                    : fmt::format("Its text is kept in {}; the rest of the game goes on.", copy->string()));
        }
    }
    Log::Info(isLoaded ? "PlayerSave >> Loaded" : "PlayerSave >> Load failed");
    // Listeners are called after a failed load too, and then get whatever `data` holds.
    onLoaded(data);
    return isLoaded;
}

std::optional<std::string> PlayerSave::StoredDocument() const {
    if (isUseSavePath) return saveName.empty() ? std::nullopt : Files::Read(Files::DataPath(saveName));
    if (!Preferences::HasKey(kSaveKey)) return std::nullopt;
    return Preferences::GetString(kSaveKey);
}

void PlayerSave::Save(bool isNoSaveDateTime, const std::function<void()>& callback) {
    // Returns without running the callback, so callers cannot count on it.
    if (!isReadyToSave) return;
    if (saveName.empty()) saveName = DatedSaveName();
    // The last run's stamp stays until its earnings are collected, so quitting before that loses nothing.
    if (!isNoSaveDateTime && (data.dtOnQuit.empty() || isCollectedOfflineIdleEarn)) data.dtOnQuit = Utils::NowStamp();
    // The elapsed time is added before the mark moves, since moving it first would give 0. Both
    // happen before the write, so a retry after a failure does not count the same seconds twice.
    data.totalPlaySeconds += GetElapseTime();
    currentElapseTime = ProcessSeconds();

    if (!StoreDocument()) {
        NoteSaveFailure();
        return;
    }
    // Takes the old trouble and clears it in one step, so recovery is announced only by the first
    // save that succeeds after a failure.
    if (std::exchange(trouble, std::nullopt)) {
        Log::Warning("Saving works again.");
        onSavesAgain();
    }
    Log::Info("PlayerSave >> Saved");
    onSaved(data);
    if (callback) callback();
}

void PlayerSave::NoteSaveFailure() {
    using Kind = Trouble::Kind;
    const auto& failure = Files::LastFailure();
    // Without a recorded failure the code is empty, matches none of the cases below, and the kind
    // stays CannotWrite.
    const std::error_code error = failure ? failure->error : std::error_code();
    Kind kind = Kind::CannotWrite;
    if (error == engine::Files::kTooLarge) {
        kind = Kind::TooLarge;
    } else if (error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
               error.value() == EDQUOT) {
        // A used-up disk quota has no std::errc name, so EDQUOT is compared by its raw value.
        kind = Kind::NoSpace;
    } else if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
               error == std::errc::read_only_file_system) {
        kind = Kind::NoPermission;
    }
    // Must be read before `trouble` is overwritten. Later failures update the kind and file but
    // are not announced again.
    const bool isFirst = !trouble;
    trouble = Trouble{.kind = kind, .file = failure ? failure->file : Files::DataPath("prefs.json")};
    if (isFirst) onCannotSave(*trouble);
}

std::optional<std::filesystem::path> PlayerSave::KeepDamagedText() {
    // Needs `damagedText` to hold a value: Load has just set it, and StoreDocument checks it
    // first.
    auto copy = Files::Keep(Files::DataPath(kDamagedSaveFile), *damagedText);
    if (!copy) return std::nullopt;
    // Clearing the text is what lets StoreDocument replace the stored save from now on.
    damagedText.reset();
    NoteCopy({.file = *copy, .isPartlyRead = isDamagedTextPartlyRead, .isNewGame = isDamagedTextNewGame});
    return copy;
}

void PlayerSave::NoteCopy(const DamagedCopy& copy) {
    // Remembered as well as announced; a second copy takes the place of the first.
    untoldCopy = copy;
    onDamagedSaveKept(copy);
}

bool PlayerSave::StoreDocument() {
    // Comes before either kind of write, because both replace the stored text that the copy is
    // meant to preserve.
    if (damagedText && !KeepDamagedText()) return false;
    if (!isUseSavePath) {
        Preferences::SetString(kSaveKey, Document());
    } else if (!Files::Write(Files::DataPath(saveName), Document())) {
        return false;
    }
    // Runs in file mode too, so preferences that cannot be flushed make the whole save count as
    // failed even when its file was written.
    return Preferences::Flush();
}

std::string PlayerSave::Document() const {
    return engine::ToJson(data);
}

void PlayerSave::ClearDataAsset(const std::function<void()>& callback) {
    Log::Info("Player Save >> ClearDataAsset");
    data = PlayerData();
    isCollectedOfflineIdleEarn = false;
    // Blocks Save until the flag is set again, so the emptied data is not written by a save in
    // between.
    isReadyToSave = false;
    saveName.clear();
    if (callback) callback();
}

void PlayerSave::DeleteSave() {
    if (FacebookController::Instance) FacebookController::Instance->Logout();
    Preferences::DeleteKey(kSaveKey);
    // Every dated file goes, or the next load would bring back an older day's game.
    bool isDeleted = false;
    std::error_code error;
    for (const auto& file : Files::List(Files::DataPath(), "")) {
        const std::string name = file.filename().string();
        // The current name is checked too, since it may lack the prefix. Passing `error` keeps a
        // file that cannot be removed from throwing.
        if (name == saveName || name.starts_with(kSaveNamePrefix)) isDeleted |= std::filesystem::remove(file, error);
    }
    Log::Info(isDeleted ? "Save deleted" : "Save do not exist");
    // Has to follow the loop, which still needs `saveName`.
    ClearDataAsset();
    if (!Preferences::Flush()) Log::Error("The stored save could not be deleted; it comes back at the next start.");
}

void PlayerSave::GiveMeSoftCurrency(const SuperBigFloat& amount, bool isNoInvoke) {
    data.softCurrency.Earn(amount, isNoInvoke);
}

void PlayerSave::GiveMeHardCurrency(const SuperBigFloat& amount, bool isNoInvoke) {
    data.hardCurrency.Earn(amount, isNoInvoke);
}

void PlayerSave::GiveMeHeartCurrency(const SuperBigFloat& amount, bool isNoInvoke) {
    data.heartCurrency.Earn(amount, isNoInvoke);
}

void PlayerSave::GiveMeEventCurrency(const SuperBigFloat& amount, bool isNoInvoke) {
    data.eventCurrency.Earn(amount, isNoInvoke);
}

void PlayerSave::GiveStaffCard(const std::string& uid, float amount) {
    data.staffCardInventory.Add(uid, amount);
    data.staffInventory.Add(uid, 0);
}

void PlayerSave::GiveFacebookPier() {
    // A pier that is already entered keeps its level, yet the event below is raised either way.
    AddAttaction(uids::kSocialPier, 1);
    onFacebookPiersGave();
}

void PlayerSave::AddAttaction(const std::string& uid, int lv) {
    data.inventorySaveStructures.AddFirstStructureSaveData(uid, lv);
}

void PlayerSave::AddIAPDailyRewards(const std::string& uid, int day) {
    data.dailyRewardInventory.AddDailyReward(uid, day);
}

int PlayerSave::GetCoinBoosterCount() const {
    return data.coinBoosterInventory.GetActiveBoosterCount();
}

float PlayerSave::GetActiveCoinBoosterMultiplier() const {
    // Multipliers are added, not multiplied: boosters of 2 and 3 give 5. With none active the
    // result is 0, not 1.
    float sum = 0;
    for (const std::string& uid : data.coinBoosterInventory.GetActiveBoosterMultiplier()) {
        sum += BoosterMultiplier(uid, data.staffInventory);
    }
    return sum;
}

bool PlayerSave::IsNoAdVisitor() const {
    // The boost counts while it has at least one visitor and is no older than its duration. With a
    // duration of 600 and a clock at 1000, a start at 400 still counts and one at 399 does not.
    const AdPierInventory& boost = data.adPierInventory;
    return boost.GetVisitorCount() < 1 ||
           boost.GetTime() < Utils::GetCurrentTimeSeconds() - Tuning().adPierBoostDuration;
}

int PlayerSave::GetTotalPlayTimeSec() const {
    // Falls back on the time since the process started when the stamp cannot be used.
    return static_cast<int>(SecondsSinceOrLog(data.dtOnStartGame, "GetTotalPlayTime").value_or(engine::Time::Real()));
}

std::string PlayerSave::GetTotalPlayTime() const {
    return std::to_string(GetTotalPlayTimeSec());
}

int PlayerSave::GetTotalPlayDay() const {
    const auto seconds = SecondsSinceOrLog(data.dtOnInstall, "GetTotalPlayDay");
    if (!seconds) return 0;
    // Counts full spans of 24 hours, not calendar days: 36 hours after the install give 1.
    const int days = static_cast<int>(*seconds / kSecondsPerDay);
    Log::Info("(GetTotalPlayDay)TotalDays: {}", days);
    return days;
}

std::string PlayerSave::GetDateTimeOnInstall() const {
    // The substitute stamp is only returned, not stored, so each call gives a later one until the
    // field is set.
    return data.dtOnInstall.empty() ? Utils::NowStamp() : data.dtOnInstall;
}

std::int64_t PlayerSave::GetElapseTime() const {
    // Only reads the mark; Save moves it.
    return ProcessSeconds() - currentElapseTime;
}

void PlayerSave::CheatRestoreIAPNothing() {
    // These cheats raise the restore event directly with a fixed list of product names, so its
    // listeners can be tried without a purchase.
    onRestoreSuccess({});
}

void PlayerSave::CheatRestoreIAP1Thing() {
    onRestoreSuccess({"velmora_booster_0"});
}

void PlayerSave::CheatRestoreIAP2Thing() {
    onRestoreSuccess({"velmora_followpack_1", "velmora_booster_0"});
}

void PlayerSave::CheatRestoreIAP3Thing() {
    onRestoreSuccess({"velmora_starterpack_1", "velmora_followpack_1", "velmora_booster_0"});
}

}  // namespace velmora
