/*
 * Builds the mail box from a banner, a tab strip and one page, and keeps the three in step with
 * the store. A tab change goes through onTabChange, which sets the page's type and then either
 * draws stored mails or asks the server for them. Store changes arrive through update, which
 * delays the redraw, and tip changes arrive through updateGameTips, which also asks for the
 * selected tab's list again.
 */
#include "game/module/mail/view/MailSkin.h"

#include <algorithm>
#include <string>

#include "engine/display/JTabButtonGroup.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/others/JTips.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/buy/view/hot/HotSalePage.h"
#include "game/module/city/logic/GameTipsLogic.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/mail/logic/MailNetLogic.h"
#include "game/module/mail/view/MailPage.h"
#include "runtime/display/Image.h"

namespace game {

void MailSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth(), height = containerViewHeight();
    centreContainer();
    _banner = std::make_shared<HotSalePage>(width, BANNER_HEIGHT);
    _container->addChild(_banner);
    const double tabWidth = width / TABS;
    std::vector<std::shared_ptr<engine::JTabButton>> buttons;
    for (size_t i = 0; i < TABS; ++i) {
        const std::string n = std::to_string(i + 1);
        _tabs[i] = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", tabWidth, TAB_HEIGHT);
        _tabs[i]->setName("mailTab" + n);
        _tabs[i]->setText(TypeTexts::word("mail.mail" + n));
        auto icon = engine::SkinAssets::image("img_mailTab" + n);
        icon->setX(8);
        // Centres the icon in the tab; one taller than the tab is placed at its top instead of
        // above it.
        icon->setY(std::max(0.0, (TAB_HEIGHT - icon->height()) / 2));
        // Lets a touch on the icon reach the tab button beneath; the badge below is set the same
        // way.
        icon->setTouchable(false);
        _tabs[i]->addChild(icon);
        _tips[i] = std::make_shared<JTips>();
        _tips[i]->setX(tabWidth - _tips[i]->width() - 4);
        _tips[i]->setY(2);
        _tips[i]->setTouchable(false);
        _tips[i]->setValue(0);
        _tabs[i]->addChild(_tips[i]);
        buttons.push_back(_tabs[i]);
    }
    _tabGroup = std::make_shared<engine::JTabButtonGroup>(0);
    _tabGroup->addButtons(buttons);
    _tabGroup->setY(BANNER_HEIGHT);
    _container->addChild(_tabGroup);
    // The page gets what is left under the banner, the tabs and a gap of 6: 1000 - 196 = 804 for a
    // container 1000 high.
    const double top = BANNER_HEIGHT + TAB_HEIGHT + 6;
    _page = engine::ViewBaseSkin::create<MailPage>(width, std::max(1.0, height - top));
    _page->setY(top);
    _container->addChild(_page);
    // Selected before the listener is attached, so opening does not run onTabChange. The
    // updateGameTips call at the end sends the first list request instead.
    _tabGroup->setSelectedIndex(0);
    _change = _tabGroup->addEventListener("change", [this](rt::Event&) { onTabChange(); });
    _registration = InterFaceRegistration(this);
    updateGameTips();
}

// Tabs count from 0 and mail types from 1. A negative index, or no tab group, gives type 1.
uint32_t MailSkin::selectedType() const {
    return _tabGroup ? uint32_t(std::max(0, _tabGroup->selectedIndex())) + 1 : 1;
}

// Only moves the tab strip; the page follows through the group's change event. The current tab and
// types outside 1 to 4 are ignored.
void MailSkin::selectTab(uint32_t type) {
    if (_tabGroup && type >= 1 && type <= TABS && type != selectedType())
        _tabGroup->setSelectedIndex(int(type - 1));
}

// The page must have its new type before update, which draws by that type. When the store has no
// data yet, nothing is drawn here and the page waits for a later refresh.
void MailSkin::onTabChange() {
    if (!_page) return;
    const uint32_t type = selectedType();
    _page->changeType(type);
    if (!MailData::getInstance().hasData(type))
        MailNetLogic::queryMailList(type);
    else
        _page->update();
}

void MailSkin::update() {
    _refresh.ask();
}

// Goes through the page's update, so a store change also drops the player's selection.
void MailSkin::refreshPage() {
    if (_page) _page->update();
}

void MailSkin::updateGameTips() {
    // The third tab has tip type 0, so its badge is set to 0 without asking for tips.
    for (size_t i = 0; i < TABS; ++i)
        if (_tips[i])
            _tips[i]->setValue(TIP_TYPES[i] ? GameTipsLogic::getInstance().getCurrentTips(TIP_TYPES[i]) : 0);
    MailNetLogic::queryMailList(selectedType());
}

void MailSkin::dispose() {
    // The pending refresh, the registration and the tab listener all lead back to this object, so
    // they end before the page and the tabs are taken down.
    _refresh.cancel();
    _registration.reset();
    _change.reset();
    if (_page) _page->dispose();
    _page.reset();
    if (_tabGroup) _tabGroup->dispose();
    _tabGroup.reset();
    if (_banner) _banner->dispose();
    _banner.reset();
    _tabs = {};
    _tips = {};
    PanelBaseSkin::dispose();
}

}  // namespace game
