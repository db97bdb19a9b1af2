/*
 * Lays out the VIP offer and opens a panel from either of its two buttons. The text and the
 * picture stack from the top, and the bar with the buttons is placed from the bottom edge. The
 * picture's place depends on its loaded width and on the text's height, so it is worked out again
 * when loading completes. Panels are not opened here directly but sent over the shared event bus.
 */
#include "game/module/task/view/VipTaskShowPage.h"

#include "engine/core/Pools.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/YellowButton.h"
#include "game/data/VIPLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/vip/view/VipTurnpageMediator.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr uint32_t VIP_ITEMS = 501;
constexpr double BUTTON_W = 200, BUTTON_H = 60, SIDE = 30;

// Without an event bus the panel is simply dropped and nothing opens.
void open(std::shared_ptr<engine::Mediator> panel) {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, panel);
}

}  // namespace

void VipTaskShowPage::initilize() {
    const double width = viewWidth(), height = viewHeight();
    _des = std::make_shared<engine::JTextField>(width - 40, 40, TypeTexts::word("tempWord179"), 0xFFFFFF);
    _des->setFontSize(18);
    _des->setAutoSize(rt::AutoSize::Vertical);
    _des->setTouchable(false);
    _des->setX(20);
    addChild(_des);
    _icon = engine::JUnit::create<engine::JIcon>();
    _icon->setTouchable(false);
    // Set before setUrl, so that a picture which completes during that call is still placed.
    _icon->setCompleteFun([this] { placeIcon(); });
    addChild(_icon);
    _icon->setUrl(ICON);
    placeIcon();
    _bar = engine::SkinAssets::s9("s9_commbg", width, BAR_HEIGHT);
    _bar->setY(height - BAR_HEIGHT);
    addChild(_bar);
    _levels = std::make_shared<GreenButton>(TypeTexts::word("tempWord180"), BUTTON_W, BUTTON_H);
    _levels->setName("vipLevels");
    _levels->setX(SIDE);
    // Centres the button in the bar: at a height of 400 the bar starts at 320 and the button at
    // 330. Both buttons fit side by side from a width of 460 (30 + 200 + 200 + 30).
    _levels->setY(_bar->y() + (BAR_HEIGHT - BUTTON_H) / 2);
    addChild(_levels);
    _items = std::make_shared<YellowButton>(TypeTexts::word("tempWord181"), BUTTON_W, BUTTON_H);
    _items->setName("vipItems");
    _items->setX(width - SIDE - BUTTON_W);
    _items->setY(_levels->y());
    addChild(_items);
    // The level pager opens on the player's own level (page 0 is level 1).
    _levelsListener = _levels->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) {
        auto pager = engine::Mediator::create<VipTurnpageMediator>();
        const uint32_t level = VIPLogic::getInstance().vipLevel();
        // Level 5 gives index 4, and level 0 stays at index 0. The level is read at the tap, not
        // when the page is built.
        pager->setVipIndex(level > 0 ? int(level) - 1 : 0);
        open(pager);
    });
    _itemsListener = _items->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) {
        open(engine::Mediator::create<UseItemMediator>(VIP_ITEMS));
    });
}

void VipTaskShowPage::placeIcon() {
    if (!_icon || !_des) return;
    // A picture 100 wide on a page 600 wide lands at x 250.
    _icon->setX((viewWidth() - _icon->width()) / 2);
    _icon->setY(_des->y() + _des->height() + 30);
}

void VipTaskShowPage::dispose() {
    if (isDisposed()) return;
    _levelsListener.reset();
    _itemsListener.reset();
    // The callback holds a bare this, so it is cleared in case the icon outlives the page.
    if (_icon) _icon->setCompleteFun(nullptr);
    _icon.reset();
    _des.reset();
    _bar.reset();
    _levels.reset();
    _items.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
