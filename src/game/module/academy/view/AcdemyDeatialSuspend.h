#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/suspend/SuspendRender.h"
#include "game/module/noob/interfaces/INoob.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace rt {
class Scale9Image;
}

namespace game {

class AcdemyDeatilItem;
class TitleRed;

// The pop-up of a tree node: the research's node view (its level and the
// lock look it had in the tree), its description, the effect reached so
// far and that of the next level (both only for researches that show a
// rate), and the buttons information and research. At the last level only
// the "all reached" box and the information button show. Parameters:
// "width", "height", "name", "techId", "catalog", "iconNum", "guy".
class AcdemyDeatialSuspend : public SuspendRender, public INoob {
public:
    AcdemyDeatialSuspend();

    void showRender(const std::any& data) override;

    uint32_t techId() const { return _techId; }
    uint32_t level() const { return _level; }
    const std::shared_ptr<TitleRed>& ribbon() const { return _ribbon; }
    const std::shared_ptr<AcdemyDeatilItem>& node() const { return _node; }
    const std::shared_ptr<engine::JTextField>& description() const { return _description; }
    // The box texts; a box not shown is null.
    const std::shared_ptr<engine::JTextField>& totalText() const { return _totalText; }
    const std::shared_ptr<engine::JTextField>& nextText() const { return _nextText; }
    const std::shared_ptr<engine::JButton>& infoBtn() const { return _infoBtn; }
    // Null at the last level.
    const std::shared_ptr<engine::JButton>& devBtn() const { return _devBtn; }

    // What the two buttons do.
    void onInfo();
    void onDev();

    std::string noobId() const override { return "step_205"; }
    bool startStep(const std::string& style) override;
    void doStep() override {}
    bool isPanel() const override { return true; }

    void dispose() override;

private:
    std::shared_ptr<engine::JTextField> addBox(const std::string& text, double x, double y, double width);

    uint32_t _techId = 0;
    uint32_t _level = 0;
    bool _noobArmed = false;
    std::shared_ptr<TitleRed> _ribbon;
    std::shared_ptr<AcdemyDeatilItem> _node;
    std::shared_ptr<engine::JTextField> _description;
    std::shared_ptr<engine::JTextField> _totalText;
    std::shared_ptr<engine::JTextField> _nextText;
    std::shared_ptr<engine::JButton> _infoBtn;
    std::shared_ptr<engine::JButton> _devBtn;
};

}  // namespace game
