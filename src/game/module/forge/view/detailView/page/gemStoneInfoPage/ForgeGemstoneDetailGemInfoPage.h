#pragma once

#include <memory>

#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneTabPage.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTabButtonGroup;
}

namespace game {

class ForgeGemstoneDetailInfoPage;

// The gem tab: four category tabs over the gem list. The list keeps its
// rows when the tab is shown again.
class ForgeGemstoneDetailGemInfoPage : public ForgeGemstoneTabPage {
public:
    static constexpr double TAB_HEIGHT = 50;
    static constexpr size_t CATEGORIES = 4;
    // A category tab is named this and its index.
    static constexpr const char* TAB_NAME = "stockGemCategory";

    using ForgeGemstoneTabPage::ForgeGemstoneTabPage;

    void updateItem(int) override {}
    const std::shared_ptr<engine::JTabButtonGroup>& tabs() const { return _tabs; }
    const std::shared_ptr<ForgeGemstoneDetailInfoPage>& list() const { return _list; }

    void dispose() override;

protected:
    void build() override;

private:
    std::shared_ptr<engine::JTabButtonGroup> _tabs;
    std::shared_ptr<ForgeGemstoneDetailInfoPage> _list;
    rt::ScopedListener _tabListener;
};

}  // namespace game
