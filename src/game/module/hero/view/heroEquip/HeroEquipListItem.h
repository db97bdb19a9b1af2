#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"

namespace rt {
class Image;
}

namespace game {

class HeroEquipUnit;

// One owned piece of the slot's kind: its tile with the piece's gems, frame
// and life, the worn tick, and the mark when it is the selected row (an
// index all rows share). Its data is the piece's id text; a piece gone
// from the bag leaves the row empty.
class HeroEquipListItem : public engine::JOpenListItem {
public:
    static constexpr double WIDTH = 128, HEIGHT = 118;
    using OnTap = std::function<void(int index, const std::string& id)>;

    HeroEquipListItem(std::shared_ptr<const int> showIndex, OnTap onTap);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    void onClick() override;
    // Shows or hides the selection mark.
    void show(bool value);

    double getWidth() const override { return WIDTH; }
    double getHeight() const override { return HEIGHT; }
    const std::shared_ptr<HeroEquipUnit>& tile() const { return _tile; }
    bool marked() const;
    bool ticked() const { return _tick != nullptr; }

    void dispose() override;

private:
    std::shared_ptr<const int> _showIndex;
    OnTap _onTap;
    std::shared_ptr<HeroEquipUnit> _tile;
    std::shared_ptr<rt::Image> _mark;
    std::shared_ptr<rt::Image> _tick;
};

}  // namespace game
