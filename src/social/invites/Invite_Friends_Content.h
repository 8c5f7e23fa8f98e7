#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace velmora {

// One friend's row. The name and picture come from the save, or else from the social network and then stay in the save.
class Invite_Friends_Content : public engine::Component {
public:
    engine::Ref<engine::Image> imgProfilePicture;
    engine::Ref<engine::Label> txtName;
    int m_index = 0;  // the row's place in its list

    void ParseData(std::string friendId, int index);
    void VisualizeAll();
    // Draws the row again if news of its picture came while it was hidden.
    void RefreshProfilePictureOnEnable();

private:
    void VisualizeProfilePicture();
    void VisualizeName();
    bool ShowSavedPicture();
    bool ShowSavedName();

    std::string id;
    bool isNeedToRefreshProfilePicture = false;
};

}  // namespace velmora
