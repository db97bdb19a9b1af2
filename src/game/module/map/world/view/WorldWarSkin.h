#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/map/world/interfaces/IServerList.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JList;
class JTextField;
}  // namespace engine

namespace game {

class ServerGroup;

// The cross-kingdom war panel: the phase with its countdown, refreshed every
// second; before the war the versus figure of the kingdoms taking part,
// otherwise their list. Only answers of the war list refill it.
class WorldWarSkin : public PanelBaseSkin, public IServerList {
public:
    WorldWarSkin();

    // The phase's line and, for phases 2 and 3, the countdown to `leftTime`.
    static std::string phaseText(uint32_t state, uint32_t leftTime, int64_t nowMs);

    void updateServerList(uint32_t sAction) override;
    void showPhase();

    const std::shared_ptr<engine::JTextField>& phaseField() const { return _phase; }
    const std::shared_ptr<engine::JList>& list() const { return _list; }
    const std::shared_ptr<ServerGroup>& figure() const { return _figure; }
    const std::shared_ptr<engine::JButton>& rankButton() const { return _rank; }
    const std::shared_ptr<engine::JButton>& closeButton() const { return _close; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<engine::JTextField> _phase;
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<ServerGroup> _figure;
    std::shared_ptr<engine::JButton> _rank, _close;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
