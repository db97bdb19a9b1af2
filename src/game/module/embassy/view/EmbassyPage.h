#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IEmbassy.h"
#include "game/module/map/country/interfaces/ICountryMarchOperateRespond.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JList;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;

// The embassy's list page: the troops stationed against the city's room
// for them ("current/max"), one row per reinforcement, and the button that
// sends them all back (the list empties once the server has taken it); an
// explaining text while none is stationed. Building it asks for the own
// city's reinforcements.
class EmbassyPage : public rt::Sprite, public IEmbassy, public ICountryMarchOperateRespond {
public:
    static constexpr const char* BACK_BUTTON = "embassyBackButton";

    EmbassyPage(double width, double height, std::function<void(const std::string&)> onDetail);

    void initUI();
    void updateEmbassy() override;
    // The server took "send all back": only then does the list empty.
    void respondMarchOperate(const MapMarchOperateReceiveVo& reply) override;

    bool filled() const { return _filled; }
    const std::shared_ptr<engine::JTextField>& countText() const { return _count; }
    const std::shared_ptr<engine::JTextField>& emptyText() const { return _emptyText; }
    const std::shared_ptr<engine::JList>& list() const { return _list; }
    const std::shared_ptr<GreenButton>& backButton() const { return _back; }

    void dispose() override;

private:
    void clearView();
    void showFilled();
    void showEmpty();

    double _width;
    double _height;
    std::function<void(const std::string&)> _onDetail;
    bool _filled = false;
    std::shared_ptr<engine::JTextField> _count;
    std::shared_ptr<engine::JTextField> _emptyText;
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<GreenButton> _back;
    rt::ScopedListener _backListener;
    InterFaceRegistration _registration;
};

}  // namespace game
