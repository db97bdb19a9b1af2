#pragma once

#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace game {

// One row of the march troop detail: two yellow half cells split by a thin
// divider, the troop name on the left and the count on the right. Its data
// is an `ArmyDetailEntry`.
struct ArmyDetailEntry {
    std::string armyName;
    uint32_t armyNum = 0;
};

class ArmyDetailListItem : public engine::JOpenListItem {
public:
    static constexpr double ROW_HEIGHT = 40;

    explicit ArmyDetailListItem(double width);
    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return ROW_HEIGHT; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& numText() const { return _num; }

    // The two half cells, the divider and their texts, at `y` of `parent`; used by the hero block too.
    static void addHalfCells(rt::DisplayObjectContainer& parent, double width, double y,
                             const std::shared_ptr<engine::JTextField>& left,
                             const std::shared_ptr<engine::JTextField>& right);

private:
    double _width;
    std::shared_ptr<engine::JTextField> _name, _num;
};

}  // namespace game
