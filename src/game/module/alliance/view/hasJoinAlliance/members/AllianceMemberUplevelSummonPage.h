#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/alert/AlertDefaultRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTabButton;
class JTabButtonGroup;
class JTextField;
}  // namespace engine

namespace game {

// The rank picker over a member's pop-up: ranks 1 to 4 as far as the
// player's rank may give them, the member's rank chosen at first. The
// change button promotes or demotes to the chosen rank (the same rank sends
// nothing) and closes both dialogs; cancel closes the picker alone.
// Parameters: "width", "height", "rank", "name" and "id".
class AllianceMemberUplevelSummonPage : public AlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "AllianceMemberUplevelSummonPage";
    static constexpr const char* OPTION_PREFIX = "alliance:rankOption";
    static constexpr const char* CHANGE_BUTTON = "alliance:rankChange";
    static constexpr const char* CANCEL_BUTTON = "alliance:rankCancel";
    static constexpr uint32_t OPTIONS = 4;

    // The highest rank the player of rank `own` may give.
    static uint32_t highestOffered(int32_t own);

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;

    // 0 when none is chosen.
    uint32_t chosenRank() const { return _chosen; }
    void onChange();
    void onCancel();

    const std::shared_ptr<engine::JTabButtonGroup>& options() const { return _group; }
    const std::shared_ptr<engine::JButton>& changeButton() const { return _change; }
    const std::shared_ptr<engine::JButton>& cancelButton() const { return _cancel; }
    const std::shared_ptr<engine::JTextField>& text() const { return _text; }

    void dispose() override;

protected:
    void initDisplayContent() override;

private:
    uint32_t _memberRank = 0;
    uint32_t _chosen = 0;
    uint32_t _id = 0;
    std::string _name;
    std::shared_ptr<engine::JTextField> _text;
    std::shared_ptr<engine::JTabButtonGroup> _group;
    std::array<std::shared_ptr<engine::JTabButton>, OPTIONS> _options;
    std::shared_ptr<engine::JButton> _change;
    std::shared_ptr<engine::JButton> _cancel;
    std::shared_ptr<engine::JButton> _x;
    rt::ScopedListener _groupListener;
    rt::ScopedListener _changeListener;
    rt::ScopedListener _cancelListener;
    rt::ScopedListener _xListener;
};

}  // namespace game
