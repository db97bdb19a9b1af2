#pragma once

#include <memory>

#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneTabPage.h"

namespace game {

class ForgeGemstoneDetailInfoPage;

// The materials tab: the forging materials, read afresh each time the tab
// is shown.
class ForgeGemstoneDetailMetInfoPage : public ForgeGemstoneTabPage {
public:
    using ForgeGemstoneTabPage::ForgeGemstoneTabPage;

    void updateItem(int tabIndex) override;
    const std::shared_ptr<ForgeGemstoneDetailInfoPage>& list() const { return _list; }

    void dispose() override;

protected:
    void build() override;

private:
    std::shared_ptr<ForgeGemstoneDetailInfoPage> _list;
};

}  // namespace game
