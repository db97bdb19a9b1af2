#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
}

namespace game {

class TitleYellow;

// One equipment kind of the catalogue: its picture and label. The tally
// row stays locked, with a red condition line and a padlock, below the
// forge level that opens it; a tap on an open row opens that kind's bands.
class ForgeEquipListDetailListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 100;

    ForgeEquipListDetailListItem(double width, uint32_t line) : _width(width), _line(line) {}

    void initUI() override;
    void setIndex(int value) override;
    void setData(const std::any& value) override;
    void clear() override;
    void onClick() override;

    bool locked() const { return _locked; }
    uint32_t type() const { return _type; }
    const std::shared_ptr<engine::JTextField>& label() const { return _label; }
    const std::shared_ptr<rt::Image>& padlock() const { return _padlock; }

    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    void dispose() override;

private:
    void onPicture();

    double _width;
    uint32_t _line;
    uint32_t _type = 0;
    bool _locked = false;
    std::shared_ptr<TitleYellow> _stripe;
    std::shared_ptr<engine::JImage> _picture;
    std::shared_ptr<engine::JTextField> _label;
    std::shared_ptr<rt::Image> _padlock;
};

}  // namespace game
