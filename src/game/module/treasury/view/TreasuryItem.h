#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JIcon;
class JTextField;
}  // namespace engine
namespace rt {
class Image;
class Scale9Image;
}  // namespace rt

namespace game {

class BuildDataVo;
class RedButton;

// One bank plan of the treasury's list, 120 high; its data is the plan id
// (`Bank` row id). It shows the plan's icon, term and base rate, and in
// state 1 (the investment has matured) the take-out button. A tap opens
// the plan's detail with the building record the row holds. The list
// reuses rows as they scroll, so a row asks its owner for its state each
// time it takes a plan (`restore`).
class TreasuryItem : public engine::JOpenListItem {
public:
    static constexpr double ROW_HEIGHT = 120;
    // `ShowState` types: nothing to do, matured, running.
    static constexpr int SHOW_IDLE = 0;
    static constexpr int SHOW_MATURED = 1;
    static constexpr int SHOW_RUNNING = 2;

    using Restore = std::function<void(TreasuryItem& row)>;

    explicit TreasuryItem(double width, Restore restore = {});
    ~TreasuryItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return ROW_HEIGHT; }
    void onClick() override;

    uint32_t id() const { return _id; }
    // Type 1 shows the button, 0 and 2 hide it; a record given is kept for the detail.
    void ShowState(int type, BuildDataVo* buildData = nullptr);
    int state() const { return _state; }

    const std::shared_ptr<engine::JTextField>& termText() const { return _term; }
    const std::shared_ptr<engine::JTextField>& rateText() const { return _rate; }
    const std::shared_ptr<RedButton>& getBtn() const { return _getBtn; }
    const std::shared_ptr<engine::JIcon>& icon() const { return _icon; }

    void dispose() override;

private:
    double _width;
    Restore _restore;
    uint32_t _id = 0;
    int _state = SHOW_IDLE;
    BuildDataVo* _buildData = nullptr;
    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<engine::JIcon> _icon;
    std::shared_ptr<engine::JTextField> _term;
    std::shared_ptr<engine::JTextField> _rate;
    std::shared_ptr<RedButton> _getBtn;
    std::shared_ptr<rt::Image> _arrow;
};

}  // namespace game
