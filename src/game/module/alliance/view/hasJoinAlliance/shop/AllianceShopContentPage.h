#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTabButtonPage;
}

namespace game {

class AllianceShopContent;
class AllianceShopRecord;
class AllianceShopShow;

// Hub page 1, the alliance shops: three tabs over their pages, the loyalty
// shop (selected at first), the honor shop with wishes and the shop records.
// A tab's page is built, and sends its first query, when first selected;
// the page host asks the loyalty goods before building this page.
class AllianceShopContentPage : public engine::ViewBaseSkin {
public:
    static constexpr double TAB_HEIGHT = 100;
    static constexpr double PAGE_NARROWER = 40;
    static constexpr const char* TAB_PREFIX = "allianceShop:tab:";

    AllianceShopContentPage(double width, double height) : ViewBaseSkin(width, height) {}

    void selectTab(int index);
    int selectedTab() const;

    const std::shared_ptr<engine::JTabButtonPage>& tabs() const { return _tabs; }
    const std::shared_ptr<AllianceShopContent>& loyaltyShop() const { return _loyalty; }
    const std::shared_ptr<AllianceShopShow>& honorShop() const { return _honor; }
    const std::shared_ptr<AllianceShopRecord>& records() const { return _records; }

    void dispose() override;

protected:
    void initilize() override;

private:
    void placePages();

    std::shared_ptr<engine::JTabButtonPage> _tabs;
    std::shared_ptr<AllianceShopContent> _loyalty;
    std::shared_ptr<AllianceShopShow> _honor;
    std::shared_ptr<AllianceShopRecord> _records;
    rt::ScopedListener _changeListener;
};

}  // namespace game
