#pragma once

#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossDetailPage.h"

namespace game {

// The gem chooser's categories: the held gems of one category, four to a
// row, under the four category tabs. Any gem can be picked; the page reads
// the bag only when it draws rows and does not follow it while open.
class EquipGemstoneSuspenderPage : public GemstoneCompossDetailPage {
public:
    EquipGemstoneSuspenderPage(double width, double height);

    void updateList() { updateRank(); }
};

}  // namespace game
