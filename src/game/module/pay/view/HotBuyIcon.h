#pragma once

#include "engine/display/JIcon.h"

namespace game {

// The item tile of the pack dialogs and the sign-in rewards: the background
// "img_IconBg" alone; a loaded picture wider than it is shown at 82 x 82.
// Make it with `JUnit::create<HotBuyIcon>()`.
class HotBuyIcon : public engine::JIcon {
public:
    static constexpr double ICON_SIZE = 82;

    HotBuyIcon();

    void hideBg();

protected:
    void onIconComplete() override;
};

}  // namespace game
