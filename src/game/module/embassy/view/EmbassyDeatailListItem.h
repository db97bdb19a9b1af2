#pragma once

#include <any>
#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace game {

// One troop type of a reinforcement: its name and count, with a band
// behind every other row. Its data is a `MapArmyVo`.
class EmbassyDeatailListItem : public engine::JOpenListItem {
public:
    explicit EmbassyDeatailListItem(double width);
    ~EmbassyDeatailListItem() override;

    void initUI() override;
    void setIndex(int value) override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override;

    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& numText() const { return _num; }

private:
    double _width;
    rt::DisplayObjectPtr _band;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _num;
};

}  // namespace game
