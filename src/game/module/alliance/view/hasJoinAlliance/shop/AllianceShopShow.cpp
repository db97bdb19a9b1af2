/*
 * Lays out the honor shop and links its category tabs to the goods page. initView sends the
 * requests, builds the header, tabs and page from top to bottom, and registers for updates at the
 * end. A tab change runs through applyCategory, which turns the selected index into an item
 * sub-type and hands it to the page. Shop updates refresh the honor text here, and its value is
 * read from AllianceShopLogic.
 */
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShow.h"

#include <algorithm>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JTabButtonGroup.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/alert/JInfoSuspender.h"
#include "game/customUI/button/HelpButton.h"
#include "game/customUI/button/TabButton.h"
#include "game/data/type/HelpInfomationType.h"
#include "game/module/alliance/data/AllianceItemInfoData.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/logic/AllianceShopLogic.h"
#include "game/module/alliance/logic/AllianceShopShowLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShowPage.h"
#include "game/net/core/LanguageText.h"
#include "game/net/shop/ShopNetLogic.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double SIDE = 10, ICON = 60;
// The second label (resources) has no tab.
constexpr size_t RESOURCE_LABEL = 1;

}  // namespace

// Sub-type 2 has no tab, so the tabs after the first are shifted by one: tab 1 gives 1, tab 2
// gives 3, tab 3 gives 4 and tab 4 gives 5. Tabs count from 1 here, while the button group counts
// from 0.
uint32_t AllianceShopShow::subTypeOfTab(int tab) {
    return tab == 1 ? 1 : static_cast<uint32_t>(tab + 1);
}

void AllianceShopShow::initView() {
    if (_inited) return;
    _inited = true;
    ShopNetLogic::requestGoodsListByShopType(AllianceShopLogic::HONOR_SHOP);
    // The store is emptied before the wish list is requested, so that the answer fills an empty
    // store instead of mixing with earlier entries.
    AllianceItemInfoData::getInstance().clear();
    AllianceNetLogic::requestGoodItemSignList();
    const double width = std::max(1.0, _viewWidth), height = std::max(1.0, _viewHeight);
    _help = std::make_shared<HelpButton>();
    _help->setName(HELP_BUTTON);
    _help->setX(width - SIDE - _help->width());
    _help->setY((HEADER_HEIGHT - _help->height()) / 2);
    _listeners.emplace_back(_help->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) {
        JInfoSuspender::showHelp(HelpInfomationType::HELP_GOODS);
    }));
    addChild(_help);
    // The frame takes what the help button leaves. With a view 600 wide and a button 60 wide, the
    // button starts at 530 and the frame is 510 wide, from 10 to 520, which keeps a gap of 10
    // before the button.
    const double frameWidth = std::max(1.0, _help->x() - 2 * SIDE);
    auto frame = engine::SkinAssets::s9("s9_TextBg1", frameWidth, HEADER_HEIGHT - 2 * SIDE);
    frame->setTouchable(false);
    frame->setX(SIDE);
    frame->setY(SIDE);
    addChild(frame);
    auto icon = std::make_shared<engine::JImage>();
    icon->setTouchable(false);
    if (engine::Pools::resource) icon->setUrl(AllianceShopLogic::HONOR_ICON);
    icon->setWidth(ICON);
    icon->setHeight(ICON);
    icon->setX(2 * SIDE);
    icon->setY((HEADER_HEIGHT - ICON) / 2);
    addChild(icon);
    // The text starts at 80, right of the icon, and ends one SIDE inside the frame: for a frame
    // 510 wide it is 430 wide and ends at 510, while the frame ends at 520.
    _honor = engine::JTextField::line(frameWidth - ICON - 2 * SIDE, HEADER_HEIGHT - 2 * SIDE, 22, 0xFFF2CC);
    _honor->setX(2 * SIDE + ICON);
    _honor->setY(SIDE);
    addChild(_honor);
    upAllianceHonor();

    auto labels = AllianceShopShowLogic::getInstance().itemNameList();
    // labels is a copy, so the logic's own list keeps its resource entry. The list must hold at
    // least two names here. Erasing before the loop also makes the tab widths and the numbers in
    // the tab names count the remaining labels alone.
    labels.erase(labels.begin() + RESOURCE_LABEL);
    _categories = std::make_shared<engine::JTabButtonGroup>(0);
    std::vector<std::shared_ptr<engine::JTabButton>> tabs;
    for (size_t i = 0; i < labels.size(); ++i) {
        auto tab = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", width / labels.size(),
                                               TAB_HEIGHT, labels[i]);
        tab->setName(TAB_PREFIX + std::to_string(i + 1));  // for the desktop's control input
        tabs.push_back(tab);
    }
    _categories->addButtons(tabs);
    _categories->setY(HEADER_HEIGHT);
    addChild(_categories);
    // The page does not exist yet at this point; applyCategory returns early if a change event
    // arrives before it is created.
    _listeners.emplace_back(_categories->addEventListener("change", [this](rt::Event&) { applyCategory(); }));
    _page = engine::ViewBaseSkin::create<AllianceShopShowPage>(
        width, std::max(1.0, height - HEADER_HEIGHT - TAB_HEIGHT));
    _page->setY(HEADER_HEIGHT + TAB_HEIGHT);
    addChild(_page);
    if (_categories->selectedIndex() < 0) _categories->setSelectedIndex(0);
    // Called directly so that the page gets its sub-type even when the group already had a
    // selected index and no change event follows.
    applyCategory();
    // Registered last, when the widgets that an update touches exist.
    _registration = InterFaceRegistration(this);
}

void AllianceShopShow::applyCategory() {
    if (!_page || !_categories) return;
    // An index of -1, meaning no selection, is raised to 0 and so shows the first category.
    _page->setSubType(subTypeOfTab(std::max(0, _categories->selectedIndex()) + 1));
}

void AllianceShopShow::selectCategory(int index) {
    if (_categories) _categories->setSelectedIndex(index);
}

// The argument is ignored, because the text is built from the honor that AllianceShopLogic gives
// at the time of the call.
void AllianceShopShow::updateShop(const ShopInfoReceiveVo*) {
    upAllianceHonor();
}

void AllianceShopShow::upAllianceHonor() {
    if (_honor)
        _honor->setText(languageText("alliance.hasJoinAlliance.allianceShopList.shopList.alliancePoint") +
                        std::to_string(AllianceShopLogic::honor()));
}

void AllianceShopShow::removeFromParent(bool dispose) {
    rt::DisplayObject::removeFromParent(dispose);
}

void AllianceShopShow::dispose() {
    if (isDisposed()) return;
    // Updates and listeners are cut off first, since both lead back into this object, and the
    // widgets they use are disposed and released right after.
    _registration.reset();
    _listeners.clear();
    if (_page) _page->dispose();
    if (_categories) _categories->dispose();
    if (_help) _help->dispose();
    _page.reset();
    _categories.reset();
    _help.reset();
    _honor.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
