#pragma once

#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace game {

class ItemUnit;

// One line of a box's contents: a small icon and "name x amount". Its data
// is one entry of the box text, cut into its parts.
class ChildItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 40;
    static constexpr double ICON_SCALE = 0.4;

    explicit ChildItem(double width);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    const std::shared_ptr<engine::JTextField>& text() const { return _text; }
    const std::shared_ptr<ItemUnit>& cell() const { return _cell; }

    void dispose() override;

private:
    double _width;
    std::shared_ptr<ItemUnit> _cell;
    std::shared_ptr<engine::JTextField> _text;
};

}  // namespace game
