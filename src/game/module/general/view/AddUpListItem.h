#pragma once

#include <cstdint>
#include <memory>

#include "game/module/general/view/AddListItem.h"

namespace rt {
class Image;
}

namespace game {

// A bonus row with a growth badge at its right: "+", `_up` / 100, "%",
// written whenever the list gives the row its index. Set `_up` before the
// list is filled.
class AddUpListItem : public AddListItem {
public:
    // The growth every badge shows, in hundredths of a percent.
    static inline uint32_t _up = 50;

    using AddListItem::AddListItem;

    void initUI() override;
    void setIndex(int value) override;

    const std::shared_ptr<engine::JTextField>& upText() const { return _upText; }

private:
    std::shared_ptr<rt::Sprite> _upBadge;
    std::shared_ptr<engine::JTextField> _upText;
};

}  // namespace game
