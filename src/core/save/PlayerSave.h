#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Data.h"
#include "core/numbers/SuperBigFloat.h"
#include "core/save/PlayerData.h"
#include "platform/scene/Event.h"

namespace velmora {

// Owns the player's record: loads it, writes it as one JSON document, wipes it, and is the way rewards enter it.
// Nothing is written until the world is ready, so a start that fails halfway cannot damage the stored game. A save that
// cannot be read, or holds values that cannot be kept, is copied to a file of its own before anything may overwrite
// it, and a save that cannot be written is remembered, and tried again at every save point, until one succeeds.
class PlayerSave {
public:
    using PlayerData = velmora::PlayerData;

    static constexpr const char* kSaveKey = "quembrel";
    // In the data folder, the text of a save that could not be read whole, so that it can still be recovered by hand:
    // "save.damaged", then "save.damaged2" and so on. None is ever overwritten.
    static constexpr const char* kDamagedSaveFile = "save";

    // Why saving fails: what the player can do about it differs.
    struct Trouble {
        // TooLarge: the record has grown beyond what the game reads back at a start, so it is not written at all.
        enum class Kind { NoSpace, NoPermission, CannotWrite, TooLarge } kind;
        std::filesystem::path file;  // the one that could not be written
    };
    // The copy of a save that could not be read whole. When some of it could be read, the game goes on with that,
    // unless what was lost makes it a new game.
    struct DamagedCopy {
        std::filesystem::path file;
        bool isPartlyRead = false;
        bool isNewGame = false;
    };
    // At the first failed save of a run of them, and at the first good one after it.
    static inline engine::Event<const Trouble&> onCannotSave;
    static inline engine::Event<> onSavesAgain;
    // When a save that could not be read whole has been copied aside.
    static inline engine::Event<const DamagedCopy&> onDamagedSaveKept;

    static inline engine::Event<> onFacebookPiersGave;
    static inline engine::Event<const std::vector<std::string>&> onRestoreSuccess;
    engine::Event<PlayerData&> onLoaded;
    engine::Event<PlayerData&> onSaved;

    PlayerData data;
    bool isUseSavePath = false;  // keep the document in a file of its own instead of the preferences
    // The file's name. Every reset empties it; a save then names it kSaveNamePrefix and the local date, and a load
    // takes the newest file so named.
    std::string saveName;
    static constexpr std::string_view kSaveNamePrefix = "NewSave_";
    bool isCollectedOfflineIdleEarn = false;
    bool isReadyToSave = false;

    // Reads the stored document over the record and raises onLoaded. False when there is none that can be read.
    bool Load();
    // Dropped unless `isReadyToSave`. The callback runs only once the document is safely on disk.
    void Save(bool isNoSaveDateTime = false, const std::function<void()>& callback = {});
    // Set from a failed save until a save succeeds.
    const std::optional<Trouble>& SaveTrouble() const { return trouble; }
    // The copy of a damaged save (or of the whole preferences file) that the player has not yet been told of.
    std::optional<DamagedCopy> TakeDamagedCopy() { return std::exchange(untoldCopy, std::nullopt); }
    // Puts the record back to its defaults and turns saving off. The stored document is left alone.
    void ClearDataAsset(const std::function<void()>& callback = {});
    void DeleteSave();
    std::string Document() const;

    void GiveMeSoftCurrency(const SuperBigFloat& amount, bool isNoInvoke = false);
    void GiveMeHardCurrency(const SuperBigFloat& amount, bool isNoInvoke = false);
    void GiveMeHeartCurrency(const SuperBigFloat& amount, bool isNoInvoke = false);
    void GiveMeEventCurrency(const SuperBigFloat& amount, bool isNoInvoke = false);
    // The first card of a staff member also makes the member owned.
    void GiveStaffCard(const std::string& uid, float amount);
    void GiveFacebookPier();
    void AddAttaction(const std::string& uid, int lv);
    void AddIAPDailyRewards(const std::string& uid, int day);

    int GetCoinBoosterCount() const;
    float GetActiveCoinBoosterMultiplier() const;
    // True unless an ad-pier boost is running.
    bool IsNoAdVisitor() const;
    bool IsStaffUnlocked() const { return data.isTutorialSuccess; }
    bool IsQuestUnlocked() const { return data.tutorialSteps > 2; }
    int GetMaxStaffLevel() const { return data.maxStaffLevel; }

    // Seconds since this start.
    int GetTotalPlayTimeSec() const;
    std::string GetTotalPlayTime() const;
    // Whole days since the install.
    int GetTotalPlayDay() const;
    std::string GetDateTimeOnInstall() const;
    // Seconds since the last save.
    std::int64_t GetElapseTime() const;

    // For trying the restore flow without a store.
    static void CheatRestoreIAPNothing();
    static void CheatRestoreIAP1Thing();
    static void CheatRestoreIAP2Thing();
    static void CheatRestoreIAP3Thing();

private:
    std::optional<std::string> StoredDocument() const;
    bool StoreDocument();
    // The copy of `damagedText`. Until there is one, nothing may replace the stored save.
    std::optional<std::filesystem::path> KeepDamagedText();
    void NoteSaveFailure();
    void NoteCopy(const DamagedCopy& copy);

    std::int64_t currentElapseTime = 0;  // process seconds at the last save
    std::optional<Trouble> trouble;
    std::optional<std::string> damagedText;  // not yet copied aside
    bool isDamagedTextPartlyRead = false;
    bool isDamagedTextNewGame = false;
    std::optional<DamagedCopy> untoldCopy;
};

}  // namespace velmora
