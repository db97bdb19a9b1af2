#include "game/module/mainUI/view/activityInfo/ActivityInfoMedia.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/button/TabButton.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/mainUI/view/activityInfo/SignAwardPage.h"
#include "game/pusher/PusherConfig.h"
#include "runtime/app/Log.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

std::string attribute(const char* key, const char* name) {
    return engine::Pools::language ? engine::Pools::language->attribute(key, name) : std::string();
}

// The first-charge gift pack is offered.
bool firstChargeOffered() {
    const std::string id = attribute(ActivityInfoMedia::FIRST_CHARGE, "id");
    if (id.empty()) return false;
    const auto& gifts = PayGiftData::getInstance().listGift();
    return std::any_of(gifts.begin(), gifts.end(), [&](uint32_t gift) { return std::to_string(gift) == id; });
}

}  // namespace

ActivityInfoMedia::ActivityInfoMedia() : PanelMediator(engine::SkinBase::create<PanelBaseSkin>()) {}

void ActivityInfoMedia::initialize() {
    PanelMediator::initialize();
    _panel->setTitle(HudSupport::word("activityInfo.des"));
    if (PusherConfig::CLIENT_CHARGE && firstChargeOffered()) _tabs.push_back(FIRST_CHARGE);
    if (PusherConfig::CLIENT_CHARGE) _tabs.push_back(TOTAL_CHARGE);
    _tabs.push_back(SIGN_AWARD);
    _tabs.push_back(GOD_WEAPON);
    const double width = _panel->containerViewWidth(), height = _panel->containerViewHeight();
    _area = std::make_shared<rt::Sprite>();
    _area->setX(6);
    _area->setY(30);
    _panel->container()->addChild(_area);
    for (size_t i = 0; i < _tabs.size(); ++i) {
        auto tab = std::make_shared<TabButton>("s9_tabBtn4Up", "s9_tabBtn4Down", TAB_WIDTH, TAB_HEIGHT,
                                               attribute(_tabs[i].c_str(), "name"));
        tab->setSelectedTxtColor(0xFF0000);
        // Pressed by its key through the control input.
        tab->setName(_tabs[i]);
        tab->setY(i * TAB_HEIGHT);
        tab->addEventListener(rt::PackButton::TRIGGERED, [this, i](rt::Event&) { select(i); });
        _area->addChild(tab);
        _buttons.push_back(tab);
    }
    _pages.resize(_tabs.size());
    (void)width;
    (void)height;
    select(0);
    rt::tracef("the opening-activity panel is open with {} tabs", _tabs.size());
}

std::shared_ptr<rt::Sprite> ActivityInfoMedia::makePage(const std::string& tab, double width,
                                                        double height) const {
    if (tab == SIGN_AWARD) return std::make_shared<SignAwardPage>(width, height);
    // The charge and divine-weapon pages come with the recharge and activity windows.
    return std::make_shared<rt::Sprite>();
}

void ActivityInfoMedia::select(size_t index) {
    if (index >= _tabs.size()) return;
    if (_pages[_selected]) _pages[_selected]->removeFromParent();
    _selected = index;
    for (size_t i = 0; i < _buttons.size(); ++i) _buttons[i]->setIsSelected(i == index);
    const double width = _panel->containerViewWidth() - 12 - TAB_WIDTH;
    const double height = _panel->containerViewHeight() - 30;
    if (!_pages[index]) {
        _pages[index] = makePage(_tabs[index], width, height);
        _pages[index]->setX(TAB_WIDTH);
    }
    _area->addChild(_pages[index]);
}

void ActivityInfoMedia::dipsose() {
    for (const auto& page : _pages)
        if (page) page->dispose();
    _pages.clear();
    _buttons.clear();
    PanelMediator::dipsose();
}

}  // namespace game
