#pragma once

#include <memory>

#include "engine/display/JIcon.h"
#include "runtime/display/Image.h"

namespace game {

// The item cell: background "img_IconBg", select frame "s9_itemSelected" and
// disabled cover "s9_btn_Disabled" (both the background's size); a loaded
// icon is shown at 82 x 82, centred. Make it with `JUnit::create<ItemUnit>()`.
class ItemUnit : public engine::JIcon {
public:
    static constexpr double ICON_SIZE = 82;

    ItemUnit();

    // Hides the three skins; they keep their places.
    void hideBg();

protected:
    void onIconComplete() override;

private:
    explicit ItemUnit(const std::shared_ptr<rt::Image>& background);
};

}  // namespace game
