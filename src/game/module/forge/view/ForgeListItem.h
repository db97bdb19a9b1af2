#pragma once

#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace rt {
class Image;
class Quad;
}  // namespace rt

namespace game {

class EquipGemstoneUint;
class TitleYellow;

// A row of the forge's menu: the page's picture on an icon ground, its label
// and an arrow; even rows stand on a yellow strip. Its data is the forge
// window's page, which a tap opens.
class ForgeListItem : public engine::JOpenListItem {
public:
    static constexpr double ROW_HEIGHT = 120;
    // The row is named this and the page number.
    static constexpr const char* ROW_NAME = "forgeMenuRow";

    explicit ForgeListItem(double width) : _width(width) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void setIndex(int value) override;
    void onClick() override;
    void clear() override;

    double getWidth() const override { return _width; }
    double getHeight() const override { return ROW_HEIGHT; }
    // The page, or -1 before the row has data.
    int page() const { return _page; }
    const std::shared_ptr<engine::JTextField>& label() const { return _label; }
    const std::shared_ptr<EquipGemstoneUint>& tile() const { return _tile; }
    const std::shared_ptr<TitleYellow>& stripe() const { return _stripe; }

    void dispose() override;

private:
    double _width;
    int _page = -1;
    std::shared_ptr<rt::Quad> _hit;
    std::shared_ptr<EquipGemstoneUint> _tile;
    std::shared_ptr<engine::JTextField> _label;
    std::shared_ptr<rt::Image> _arrow;
    std::shared_ptr<TitleYellow> _stripe;
};

}  // namespace game
