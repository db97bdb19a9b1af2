#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/customUI/suspend/SuspendRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/map/country/interfaces/IRebelArmy.h"
#include "game/module/noob/interfaces/INoob.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"

namespace engine {
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

class OperationButton;
class TitleRed;

// The pop-over of a rebel army: its picture, name with level, description
// and drops. It asks the player's rebel progress and lets the attack go
// only up to one level above the highest beaten; the attack checks the
// energy and opens the send-troops panel in rebel mode. The tutorial's map
// stage points at its attack button.
class RebelArmyRender : public SuspendRender, public IRebelArmy, public INoob {
public:
    static constexpr const char* ID = "RebelArmyRender";
    static constexpr double WIDTH = 540, HEIGHT = 520;
    static constexpr int32_t REBEL_MODE = -2;
    static constexpr uint32_t NOOB_STEP = 505, NOOB_PRESSED = 506, NOOB_PASSED = 510;

    RebelArmyRender();
    ~RebelArmyRender() override;

    void showRender(const std::any& data) override;
    void updateRebelArmy() override;
    void dispose() override;
    void onAttack();

    std::string noobId() const override;
    bool startStep(const std::string& style) override;
    void doStep() override {}
    bool isPanel() const override { return true; }

    uint32_t level() const { return _level; }
    const std::vector<uint32_t>& drops() const { return _drops; }
    const std::string& picture() const { return _picture; }
    const std::shared_ptr<TitleRed>& title() const { return _title; }
    const std::shared_ptr<engine::JTextField>& description() const { return _des; }
    const std::shared_ptr<engine::JTextField>& tip() const { return _tip; }
    const std::shared_ptr<OperationButton>& attackBtn() const { return _attackBtn; }

private:
    void build(const std::string& name, const std::string& des);
    void finishNoobStep() const;
    void close() { dispatchClose(); }

    std::string _mapDataId;
    std::optional<rt::Point> _point;
    uint32_t _level = 0;
    std::vector<uint32_t> _drops;
    std::string _picture;
    bool _pressArmed = false;
    std::shared_ptr<TitleRed> _title;
    std::shared_ptr<engine::JTextField> _des, _tip;
    std::shared_ptr<engine::JIcon> _image;
    std::shared_ptr<OperationButton> _attackBtn;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
