#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/alliance/interfaces/IAllianceManagePage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceManagePageItem.h"

namespace engine {
class JOpenList;
}

namespace game {

// Hub page 8: the management entries open to the player's rank, rebuilt
// when a leader transfer changes it (IAllianceManagePage).
class AllianceManagePage : public engine::ViewBaseSkin, public IAllianceManagePage {
public:
    AllianceManagePage(double width, double height);

    // Rebuilds the rows for the player's rank.
    void update() override;

    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }
    void dispose() override;

private:
    // What this menu's rows read: their width and the rank it was last built for.
    std::shared_ptr<AllianceManagePageItem::Settings> _rowSettings;
    std::shared_ptr<engine::JOpenList> _list;
    InterFaceRegistration _registration;
};

}  // namespace game
