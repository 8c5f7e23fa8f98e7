/*
 * Fills one friend's row from the save, and asks the social network only for what the save lacks.
 * An answer is first written to the save and then drawn by the same ShowSaved call that had found
 * nothing, so what is drawn comes from the save alone. A name takes one request, a picture two:
 * its address, then its pixels. ParseData must set the id before it draws, since the lookups and
 * requests are built from it.
 */
#include "social/invites/Invite_Friends_Content.h"

#include "core/save/PlayerSave.h"
#include "core/support/TextureStore.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "social/network/Graph.h"

namespace velmora {

void Invite_Friends_Content::ParseData(std::string friendId, int index) {
    engine::Log::Info("Invite_Friends_Content >> ParseData");
    m_index = index;
    id = std::move(friendId);
    VisualizeAll();
}

void Invite_Friends_Content::VisualizeAll() {
    engine::Log::Info("Invite_Friends_Content >> VisualizeAll");
    VisualizeProfilePicture();
    VisualizeName();
}

void Invite_Friends_Content::RefreshProfilePictureOnEnable() {
    // The flag is cleared before the redraw, so that the new request can set it again if its
    // answer also finds the row hidden.
    if (std::exchange(isNeedToRefreshProfilePicture, false)) VisualizeAll();
}

void Invite_Friends_Content::VisualizeProfilePicture() {
    engine::Log::Info("Invite_Friends_Content >> VisualizeProfilePicture >> id: {}", engine::Log::Excerpt(id));
    if (ShowSavedPicture()) return;
    // The id is copied when the request starts. If ParseData gives the row another friend before
    // the picture arrives, it is still saved under the friend it belongs to.
    const auto keep = [this, friendId = id](const engine::SpritePixels& picture) {
        // The first picture saved for a friend is the one shown, so an empty one would stand for good.
        const std::string text = TextureStore::WriteTexture(picture);
        if (text.empty()) return;
        Saved().inviteFriendsInventory.UpdateFriendsProfilePictureToSave(friendId, text);
        ShowSavedPicture();
    };
    graph::Query(*this, fmt::format("/{}/picture?type=square&height=128&width=128&redirect=false", id),
                 "Invite_Friends_Content >> VisualizeProfilePicture", [this, keep](const std::string& reply) {
                     // Only the address has come by now. A hidden row does not download the
                     // picture but sets the flag, and RefreshProfilePictureOnEnable asks again.
                     isNeedToRefreshProfilePicture = !GetObject().IsActive();
                     if (GetObject().IsActive()) graph::DownloadPicture(*this, graph::Text(reply, "/data/url"), keep);
                 });
}

void Invite_Friends_Content::VisualizeName() {
    engine::Log::Info("Invite_Friends_Content >> VisualizeName");
    if (ShowSavedName()) return;
    graph::Query(*this, fmt::format("/{}?fields=name", id), "Invite_Friends_Content >> VisualizeName",
                 [this](const std::string& reply) {
                     Saved().inviteFriendsInventory.UpdateFriendsNameToSave(graph::Text(reply, "/id"),
                                                                            graph::Text(reply, "/name"));
                     ShowSavedName();
                 });
}

// A saved picture that cannot be read is dropped from the save, so that it is fetched afresh rather than refused at
// every showing.
bool Invite_Friends_Content::ShowSavedPicture() {
    Invite_Friends_Inventory& saved = Saved().inviteFriendsInventory;
    // Each pass that fails drops one entry, so the loop ends: with an unreadable picture ahead of
    // a good one, the second pass shows the good one. The view points into the save and is dead
    // after the drop, which is why the condition fetches it anew.
    for (std::string_view picture; !(picture = saved.GetFacebookPiersFriendsProfilePicture(id)).empty();) {
        if (engine::Sprite sprite = TextureStore::ReadTexture(picture)) {
            imgProfilePicture->sprite = std::move(sprite);
            return true;
        }
        saved.DropFriendsProfilePicture(id);
    }
    return false;
}

bool Invite_Friends_Content::ShowSavedName() {
    const auto name = Saved().inviteFriendsInventory.GetFacebookPiersFriendsName(id);
    if (name) txtName->SetText(*name);
    return name.has_value();
}

}  // namespace velmora
