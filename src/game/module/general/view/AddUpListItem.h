#pragma once

#include <cstdint>
#include <memory>

#include "game/module/general/view/AddListItem.h"

namespace rt {
class Image;
}

namespace game {

// A bonus row with a growth badge at its right: "+", `_up` / 100, "%",
// written whenever the list gives the row its index. The list's owner sets
// `_up` before the list is filled.
class AddUpListItem : public AddListItem {
public:
    // What the list's owner tells its rows: the growth every badge shows, in
    // hundredths of a percent.
    struct Growth {
        uint32_t _up = 50;
    };

    AddUpListItem(std::shared_ptr<const Growth> growth, double width, double height, uint32_t nameColor,
                  uint32_t valueColor, double fontSize)
        : AddListItem(width, height, nameColor, valueColor, fontSize), _growth(std::move(growth)) {}

    void initUI() override;
    void setIndex(int value) override;

    const std::shared_ptr<engine::JTextField>& upText() const { return _upText; }

private:
    std::shared_ptr<const Growth> _growth;
    std::shared_ptr<rt::Sprite> _upBadge;
    std::shared_ptr<engine::JTextField> _upText;
};

}  // namespace game
