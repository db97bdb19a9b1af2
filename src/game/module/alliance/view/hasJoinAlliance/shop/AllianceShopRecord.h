/*
 * Declares the record view, which is at once a display object and a tab page: it is constructed
 * with a size alone and gets its children when initView is called.
 */
#pragma once

#include <memory>

#include "engine/display/ITabPage.h"
#include "engine/display/ViewBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTabButtonPage;
}

namespace game {

class AllianceRecordItemPage;
class AllianceRecordPage;

// The shop-records tab: two sub-tabs, the contribution totals (selected at
// first) and the purchase record, each under its column heads.
class AllianceShopRecord : public engine::ViewBaseSkin, public engine::ITabPage {
public:
    static constexpr double TAB_HEIGHT = 60;
    static constexpr const char* TAB_PREFIX = "allianceShop:record:tab:";

    AllianceShopRecord(double width, double height) : ViewBaseSkin(width, height) {}

    bool isInited() const override { return _inited; }
    void initView() override;
    // shared_from_this needs the view to be owned by a shared_ptr already, so it must not be
    // called on a stack object or from the constructor.
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override;

    void selectTab(int index);

    // The four getters return null pointers before initView and again after dispose.
    const std::shared_ptr<engine::JTabButtonPage>& tabs() const { return _tabs; }
    const std::shared_ptr<AllianceRecordItemPage>& heads() const { return _heads; }
    const std::shared_ptr<AllianceRecordPage>& totalPage() const { return _total; }
    const std::shared_ptr<AllianceRecordPage>& buyPage() const { return _buy; }

    void dispose() override;

private:
    void showHeads();

    // Set at the start of initView and not reset by dispose, so the children are built at most
    // once.
    bool _inited = false;
    std::shared_ptr<engine::JTabButtonPage> _tabs;
    std::shared_ptr<AllianceRecordItemPage> _heads;
    std::shared_ptr<AllianceRecordPage> _total;
    std::shared_ptr<AllianceRecordPage> _buy;
    rt::ScopedListener _changeListener;
};

}  // namespace game
