#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "game/customUI/alert/UseItenPrompt.h"

namespace game {

// The gold price of a rename card, shown when the bag holds none: the card,
// how many the bag holds, its name and description, and a button with the
// price of the gold shop's goods. The button lets the player go on
// (`closeFunc`) only with that much gold; it buys nothing itself. Parameters:
// "title", "renderHeight", "closeFunc" (a std::function<void()>) and
// optionally "itemType" (the city's rename card by default).
class ChangeNameView : public UseItenPrompt {
public:
    static constexpr const char* RENDER_ID = "ChangeNameView";
    static constexpr uint32_t PlayerChangeNameCardType = 700045;
    static constexpr uint32_t HeroChangeNameCardType = 700041;
    static constexpr uint32_t GOLD_SHOP = 1001;

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;
};

}  // namespace game
