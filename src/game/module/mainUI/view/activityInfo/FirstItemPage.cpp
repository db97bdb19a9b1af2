/*
 * Builds the gift widgets once, in the constructor, from the configured gift list and places them
 * as a ring of three rows and two columns. Each widget is both a child for display and an entry in
 * _gifts, which dispose walks to release them.
 */
#include "game/module/mainUI/view/activityInfo/FirstItemPage.h"

#include <cmath>
#include <string>

#include "game/customUI/unit/ItemUnit.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoTexts.h"
#include "game/module/mainUI/view/activityInfo/FirstItemUint.h"
#include "game/module/mainUI/view/activityInfo/FirstUint.h"

namespace game {

FirstItemPage::FirstItemPage(double height) {
    const std::vector<ActivityInfoTexts::FirstGift> gifts = ActivityInfoTexts::firstGifts();
    const double rowStep = std::floor(height / 3);
    for (size_t i = 0; i < gifts.size() && i < GIFTS; ++i) {
        auto gift = std::make_shared<FirstItemUint>();
        gift->setUrlValue(gifts[i].icon);
        gift->setTxtValue(gifts[i].name);
        gift->setClickValue(gifts[i].items);
        // Pressed by this name through the control input.
        gift->unit()->cell()->setName("firstChargeGift" + std::to_string(i));
        const size_t row = i / 2, column = i % 2;
        const double w = gift->giftWidth();
        _ringWidth = 4 * w + GAP;
        double x = w + (w + GAP) * column;
        // The middle row moves out to the ring's edges. With w = 100 and GAP = 20, rows 0 and 2
        // stand at x = 100 and 220, row 1 at 0 and 320, and the ring is 420 wide.
        if (row == 1) x = column == 0 ? 0 : 3 * w + GAP;
        gift->setX(x);
        gift->setY(row * rowStep);
        addChild(gift);
        _gifts.push_back(gift);
    }
}

void FirstItemPage::dispose() {
    if (isDisposed()) return;
    for (const auto& gift : _gifts) gift->dispose();
    _gifts.clear();
    rt::Sprite::dispose();
}

}  // namespace game
