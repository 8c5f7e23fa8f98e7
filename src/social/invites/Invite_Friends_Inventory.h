#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Event.h"

namespace engine {
class Record;
}

namespace velmora {

struct FacebookNameData {
    std::string name;
    std::string id;

    void Fields(engine::Record& r);
};

// The friends invited, with the names and pictures fetched for them. Pictures are kept as TextureStore's text.
struct Invite_Friends_Inventory {
    struct Data {
        std::string id;
        std::string name;
        std::string profilePicture;
        bool isInvited = false;

        void Fields(engine::Record& r);
    };

    struct InvitedFriendsPiersData {
        struct FriendsProfilePictureSaveData {
            std::string id;
            std::string profilePictures;

            void Fields(engine::Record& r);
        };

        int visitorCount = 0;
        std::vector<std::string> friend_ids;
        std::vector<FriendsProfilePictureSaveData> friendsProfilePictureSaveDatas;
        std::vector<FacebookNameData> facebookNameDatas;

        void Fields(engine::Record& r);
    };

    static inline engine::Event<float> onInviteFriendsCooldown;

    float inviteFriendsCooldown = 0;  // seconds until the friends' pier may be used again
    std::vector<Data> datas;
    InvitedFriendsPiersData piersData;

    void Add(const std::string& id, const std::string& name, const std::string& profilePicture);
    void ClearAll() { datas.clear(); }
    int GetExtraPierVisitorCount() const { return piersData.visitorCount; }

    void UpdateFriendsNameToSave(const std::string& id, const std::string& name);
    std::optional<std::string> GetFacebookPiersFriendsName(std::string_view id) const;

    void UpdateFriendsProfilePictureToSave(const std::string& id, const std::string& profilePicture);
    // Drops the first picture saved for the friend, the one that is shown.
    void DropFriendsProfilePicture(std::string_view id);
    // The picture's text, for TextureStore::ReadTexture; empty when there is none.
    std::string_view GetFacebookPiersFriendsProfilePicture(std::string_view id) const;
    std::string_view GetFacebookPiersFriendsProfilePicture(std::size_t index) const;

    void Fields(engine::Record& r);
};

}  // namespace velmora
