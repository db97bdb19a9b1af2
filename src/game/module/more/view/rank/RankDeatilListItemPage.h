#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace rt {
class Image;
class Sprite;
}  // namespace rt

namespace game {

class TitleYellow;

// One line of a ranking, 76 high: the place (on a medal and a highlight band
// for the first three), the name and the value, over a divider line. Its
// data is the target's id; the place is its position + 1.
class RankDeatilListItemPage : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 76;
    static constexpr double PLACE_WIDTH = 70;
    // The row width and the ranking on view (its id, for the rule of the
    // rates), given by the list that makes the row.
    RankDeatilListItemPage(double width, uint32_t indexId) : _indexId(indexId), _w(width) {}

    void initUI() override;
    void setIndex(int value) override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _w; }
    double getHeight() const override { return HEIGHT; }

    const std::shared_ptr<engine::JTextField>& placeText() const { return _place; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& valueText() const { return _value; }
    const std::shared_ptr<rt::Image>& medal() const { return _medal; }
    bool striped() const;
    const std::shared_ptr<rt::Sprite>& highlight() const { return _highlight; }

    void dispose() override;

private:
    void decorate();
    void undecorate();

    uint32_t _indexId;
    double _w;
    std::shared_ptr<engine::JTextField> _place;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _value;
    std::shared_ptr<rt::Image> _medal;
    std::shared_ptr<TitleYellow> _band;
    std::shared_ptr<rt::Sprite> _highlight;
    bool _decorated = false;
};

}  // namespace game
