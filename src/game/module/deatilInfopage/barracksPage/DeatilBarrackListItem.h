#pragma once

#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace rt {
class Quad;
}

namespace game {

// A row of the barracks page's troop list, its data a troop type: the
// type's name with its count, and its upkeep. Rows are shaded alternately.
class DeatilBarrackListItem : public engine::JOpenListItem {
public:
    static constexpr double ROW_HEIGHT = 36;
    // The row width, given by the list that makes the row.
    explicit DeatilBarrackListItem(double width);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    void setIndex(int value) override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return ROW_HEIGHT; }

    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& feeText() const { return _fee; }

    void dispose() override;

private:
    double _width;
    std::shared_ptr<rt::Quad> _bg;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _fee;
};

}  // namespace game
