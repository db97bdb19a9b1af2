#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JImage;
class JProgressBar;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;

// A free-gold goal (data: its type): its title, description and reward,
// a bar of its progress, and either the taken badge or the claim button,
// which may be pressed once the goal is reached and then waits, disabled,
// for the answer to its claim.
class FreeMoneyAlertItem : public engine::JOpenListItem {
public:
    static constexpr double WIDTH = 580;
    static constexpr double HEIGHT = 150;
    static constexpr double BAR_WIDTH = 340;

    FreeMoneyAlertItem() = default;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return WIDTH; }
    double getHeight() const override { return HEIGHT; }

    void onClaim();

    uint32_t goalType() const { return _type; }
    const std::shared_ptr<GreenButton>& claimButton() const { return _claim; }
    const rt::DisplayObjectPtr& takenBadge() const { return _badge; }
    const std::shared_ptr<engine::JTextField>& titleText() const { return _titleText; }
    const std::shared_ptr<engine::JTextField>& barText() const { return _barText; }
    const std::shared_ptr<engine::JProgressBar>& bar() const { return _bar; }

    void dispose() override;

private:
    uint32_t _type = 0;
    std::shared_ptr<engine::JTextField> _titleText;
    std::shared_ptr<engine::JTextField> _word;
    std::shared_ptr<engine::JTextField> _award;
    std::shared_ptr<engine::JImage> _coin;
    std::shared_ptr<engine::JProgressBar> _bar;
    std::shared_ptr<engine::JTextField> _barText;
    rt::DisplayObjectPtr _badge;
    std::shared_ptr<GreenButton> _claim;
    rt::ScopedListener _claimListener;
};

}  // namespace game
