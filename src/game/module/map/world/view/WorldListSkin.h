#pragma once

#include <memory>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/map/world/interfaces/IServerList.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JList;
}  // namespace engine

namespace game {

// The kingdom list: a close button in place of the back button and one row
// per kingdom of the store's kingdom list. Opening asks the list, then the
// war list (an answer of the list empties the war list too), and keeps
// `ServerListData.needUpdate` on while open. Only the last frame of a list
// answer refills the rows; pushes show at the next answer.
class WorldListSkin : public PanelBaseSkin, public IServerList {
public:
    WorldListSkin();

    void updateServerList(uint32_t sAction) override;

    const std::shared_ptr<engine::JList>& list() const { return _list; }
    const std::shared_ptr<engine::JButton>& closeButton() const { return _close; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<engine::JButton> _close;
    rt::ScopedListener _closeListener;
    InterFaceRegistration _registration;
};

}  // namespace game
