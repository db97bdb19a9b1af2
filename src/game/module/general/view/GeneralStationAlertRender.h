#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertDefaultRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IGeneralsList.h"
#include "game/module/general/interfaces/IStation.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine
namespace rt {
class DelayedCall;
class Image;
}  // namespace rt

namespace game {

class GeneralItemPropUint;
class GreenButton;
class ProgressTime;
class RedButton;

// The stationed general with its bonuses, the hold-on with its countdown
// and the withdrawal. A tap on the tile chooses another general through the
// station picker; the first opening ever points at the help once.
class GeneralStationAlertRender : public AlertDefaultRender, public IGeneralsList, public IStation {
public:
    static constexpr const char* RENDER_ID = "GeneralStationAlertRender";
    static constexpr const char* TITLE = "general.stationGeneral";
    // The device key of the first-time guide.
    static constexpr const char* GUIDE_KEY = "GeneralStationAlertRender";
    static constexpr const char* DEFAULT_PORTRAIT = "military/default.img";
    static constexpr double BUTTON_WIDTH = 210, BUTTON_HEIGHT = 60, BUTTON_RISE = 20, OPEN_DELAY = 0.3;

    GeneralStationAlertRender();

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;
    void updateState() override;
    void updateGeneralsList() override;
    // The shown general becomes the store's stationed one again.
    void updateChangeGeneralId();
    void dispose() override;

    const std::shared_ptr<GeneralItemPropUint>& block() const { return _block; }
    const std::shared_ptr<ProgressTime>& bar() const { return _bar; }
    const std::shared_ptr<GreenButton>& holdButton() const { return _holdBtn; }
    const std::shared_ptr<RedButton>& removeButton() const { return _removeBtn; }
    const std::shared_ptr<engine::JButton>& helpButton() const { return _helpBtn; }
    const std::shared_ptr<rt::Image>& arrow() const { return _arrow; }
    uint32_t shownGeneral() const { return _generalType; }

    void onHold();
    void onRemove();
    void onTile();
    void onHelp();

protected:
    void initDisplayContent() override;

private:
    void afterOpening();
    void showGuide();
    void pointAtHelp();

    uint32_t _generalType = 0;
    double _buttonY = 0;
    std::shared_ptr<engine::JButton> _helpBtn;
    std::shared_ptr<GeneralItemPropUint> _block;
    std::shared_ptr<ProgressTime> _bar;
    std::shared_ptr<GreenButton> _holdBtn;
    std::shared_ptr<RedButton> _removeBtn;
    std::shared_ptr<rt::Image> _arrow;
    std::shared_ptr<rt::DelayedCall> _openCall, _arrowCall;
    std::vector<rt::ScopedListener> _listeners;
    rt::ScopedListener _arrowTouch;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    InterFaceRegistration _registration;
};

}  // namespace game
