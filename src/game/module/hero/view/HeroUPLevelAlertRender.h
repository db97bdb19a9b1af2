#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/suspend/ISuspendRender.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/text/TextFormat.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class HeroSingleMode;

// The pop-over of a hero level-up. Its parameter "nParam" holds the new
// level, the experience in the level, the experience for the next level and
// the unspent points of the common and the monster skill tree. The gains are
// the new values less the hero's stored ones, taken when the pop-over opens,
// so it opens before the hero record takes the new values; the power gained
// sums what every level reached grants. Its confirm button closes it, its
// skill button opens the skill trees and closes it.
class HeroUPLevelAlertRender : public rt::Sprite, public ISuspendRender {
public:
    static constexpr const char* SUSPEND_ID = "HeroUPLevelAlertRender";

    ~HeroUPLevelAlertRender() override;

    std::string suspendId() const override { return SUSPEND_ID; }
    double renderWidth() const override { return _renderWidth; }
    double renderHeight() const override { return _renderHeight; }
    std::any params() const override { return {}; }
    // Takes "width", "height" and "nParam" (std::vector<uint32_t>).
    void showRender(const std::any& data) override;

    uint32_t oldLev() const { return _oldLev; }
    uint32_t newLev() const { return _newLev; }
    // Signed: the server may report fewer points than the client holds.
    int64_t commonSkillPointAdd() const { return _commonSkillPointAdd; }
    int64_t monsterSkillPointAdd() const { return _monsterSkillPointAdd; }
    uint64_t powerAdd() const { return _powerAdd; }
    // The six rows as "label value".
    const std::vector<std::string>& rows() const { return _rows; }
    const std::shared_ptr<engine::JButton>& confirmButton() const { return _confirm; }
    const std::shared_ptr<engine::JButton>& skillButton() const { return _skill; }
    const std::shared_ptr<HeroSingleMode>& body() const { return _body; }

    void dispose() override;

private:
    void build();
    void fitStage();
    std::shared_ptr<engine::JTextField> text(const std::string& value, double x, double y, double width,
                                             double size, rt::HAlign align = rt::HAlign::Left);

    double _renderWidth = 0;
    double _renderHeight = 0;
    uint32_t _oldLev = 0;
    uint32_t _newLev = 0;
    int64_t _commonSkillPointAdd = 0;
    int64_t _monsterSkillPointAdd = 0;
    uint64_t _powerAdd = 0;
    std::vector<std::string> _rows;
    std::shared_ptr<rt::Sprite> _content;
    std::shared_ptr<HeroSingleMode> _body;
    std::shared_ptr<engine::JButton> _confirm, _skill;
    rt::ScopedListener _confirmTap, _skillTap;
};

}  // namespace game
