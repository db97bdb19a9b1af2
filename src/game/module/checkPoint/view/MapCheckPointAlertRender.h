#pragma once

#include <any>
#include <memory>
#include <string>

#include "game/customUI/alert/AlertRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/map/country/interfaces/ICheckPointData.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace game {

class HeroEnergySkin;
class MapCheckPointTurnPage;

// The campaign book of a checkpoint object (opened with {"id": its id as
// decimal text}): the chapter's title, the player's energy and the chapter
// pages. It turns once per opening to the chapter the player stands at: at
// once when the stage states are known, else when they have arrived.
class MapCheckPointAlertRender : public AlertRender, public ICheckPointData {
public:
    static constexpr const char* RENDER_ID = "MapCheckPointAlertRender";
    static constexpr double WIDTH = 600, HEIGHT = 900;
    static constexpr double PAGES_Y = 250, PAGES_HEIGHT = 600;

    MapCheckPointAlertRender();

    void showRender(const std::any& data) override;
    void updateCheckPointData() override;

    const std::string& id() const { return _id; }
    bool pageMoveBo() const { return _pageMoveBo; }
    const std::shared_ptr<MapCheckPointTurnPage>& turnPage() const { return _turnPage; }
    const std::shared_ptr<engine::JTextField>& titleText() const { return _title; }
    const std::shared_ptr<HeroEnergySkin>& energy() const { return _energy; }

    void dispose() override;

private:
    void onChange(int page);

    std::string _id;
    uint32_t _type = 0;
    bool _pageMoveBo = false;
    std::shared_ptr<MapCheckPointTurnPage> _turnPage;
    std::shared_ptr<engine::JTextField> _title;
    std::shared_ptr<HeroEnergySkin> _energy;
    rt::ScopedListener _closeListener, _changeListener;
    InterFaceRegistration _registration;
};

}  // namespace game
