/*
 * Holds the invited friends and, apart from them, a store of names and pictures found by friend
 * id, and hands the fields of both to the save's record. A name is added once for an id, but
 * pictures are appended without a check, so one id may have several. Reading and dropping
 * therefore both work on the first, and a drop brings the next one forward.
 */
#include "social/invites/Invite_Friends_Inventory.h"

#include "core/save/ListBounds.h"
#include "core/support/Lists.h"
#include "platform/storage/Record.h"

namespace velmora {

using PiersData = Invite_Friends_Inventory::InvitedFriendsPiersData;
using SavedPicture = PiersData::FriendsProfilePictureSaveData;

void Invite_Friends_Inventory::Add(const std::string& id, const std::string& name, const std::string& profilePicture) {
    // Inviting the same id again changes nothing: the first entry stays as it is, isInvited
    // included.
    if (!FindBy(datas, &Data::id, id)) datas.push_back({id, name, profilePicture, false});
}

void Invite_Friends_Inventory::UpdateFriendsNameToSave(const std::string& id, const std::string& name) {
    // The first name saved for an id stands, and a different one that comes later is ignored.
    if (!GetFacebookPiersFriendsName(id)) piersData.facebookNameDatas.push_back({name, id});
}

std::optional<std::string> Invite_Friends_Inventory::GetFacebookPiersFriendsName(std::string_view id) const {
    const FacebookNameData* entry = FindBy(piersData.facebookNameDatas, &FacebookNameData::id, id);
    // An entry with an empty name still counts as found; nullopt means that there is no entry.
    return entry ? std::optional(entry->name) : std::nullopt;
}

void Invite_Friends_Inventory::UpdateFriendsProfilePictureToSave(const std::string& id,
                                                                 const std::string& profilePicture) {
    piersData.friendsProfilePictureSaveDatas.push_back({id, profilePicture});
}

void Invite_Friends_Inventory::DropFriendsProfilePicture(std::string_view id) {
    auto& pictures = piersData.friendsProfilePictureSaveDatas;
    // One call removes one entry at most, and an id without a picture is no error.
    if (const auto first = std::ranges::find(pictures, id, &SavedPicture::id); first != pictures.end()) {
        pictures.erase(first);
    }
}

std::string_view Invite_Friends_Inventory::GetFacebookPiersFriendsProfilePicture(std::string_view id) const {
    const SavedPicture* picture = FindBy(piersData.friendsProfilePictureSaveDatas, &SavedPicture::id, id);
    // The view points into the saved string, so it must not be used after the list of pictures
    // changes.
    return picture ? picture->profilePictures : std::string_view();
}

std::string_view Invite_Friends_Inventory::GetFacebookPiersFriendsProfilePicture(std::size_t index) const {
    const auto& pictures = piersData.friendsProfilePictureSaveDatas;
    // With two pictures saved, index 2 is already past the end and gives an empty view, as a
    // missing id does above.
    return index < pictures.size() ? pictures[index].profilePictures : std::string_view();
}

void FacebookNameData::Fields(engine::Record& r) {
    r("name", name);
    r("id", id);
}

void SavedPicture::Fields(engine::Record& r) {
    r("id", id);
    r("profilePictures", profilePictures);
}

void PiersData::Fields(engine::Record& r) {
    r("visitorCount", visitorCount);
    // Emptied at every return after time away.
    r("friend_ids", friend_ids, bounds::kFriends, engine::Record::Excess::IsDropped);
    // Pictures have a bound of their own, while the lists of ids, names and invited friends share
    // kFriends.
    r("friendsProfilePictureSaveDatas", friendsProfilePictureSaveDatas, bounds::kFriendPictures);
    r("facebookNameDatas", facebookNameDatas, bounds::kFriends);
}

void Invite_Friends_Inventory::Data::Fields(engine::Record& r) {
    r("id", id);
    r("name", name);
    r("profilePicture", profilePicture);
    r("isInvited", isInvited);
}

void Invite_Friends_Inventory::Fields(engine::Record& r) {
    r("inviteFriendsCooldown", inviteFriendsCooldown);
    r("datas", datas, bounds::kFriends);
    r("piersData", piersData);
}

}  // namespace velmora
