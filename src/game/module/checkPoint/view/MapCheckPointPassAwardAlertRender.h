#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/alert/AlertDefaultRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class ItemUnit;

// A chapter's award (opened with {"renderWidth", "renderHeight", "infoType":
// the chapter, "type": the checkpoint type}): up to three award cells and the
// claim, which is open once the chapter's boss stage is passed and until its
// award is taken. Claiming sends the claim for the boss stage and closes.
class MapCheckPointPassAwardAlertRender : public AlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "MapCheckPointPassAwardAlertRender";
    static constexpr size_t MOST_AWARDS = 3;
    static constexpr uint32_t TEXT_COLOUR = 0x49200C;

    void showRender(const std::any& data) override;
    std::string renderId() const override { return RENDER_ID; }
    void onClaim();

    uint32_t bossId() const { return _bossId; }
    const std::vector<std::shared_ptr<ItemUnit>>& cells() const { return _cells; }
    const std::vector<std::shared_ptr<engine::JTextField>>& labels() const { return _labels; }
    const std::shared_ptr<engine::JButton>& claimButton() const { return _claim; }
    const std::shared_ptr<engine::JTextField>& receivedText() const { return _received; }

    void dispose() override;

private:
    uint32_t _bossId = 0;
    std::vector<std::shared_ptr<ItemUnit>> _cells;
    std::vector<std::shared_ptr<engine::JTextField>> _labels;
    std::shared_ptr<engine::JButton> _claim;
    std::shared_ptr<engine::JTextField> _received;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
