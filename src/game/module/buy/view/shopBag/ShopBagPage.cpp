/*
 * Lists the goods or items of one sub-type at a time. initView builds the sub-tabs and both lists
 * once; after that sub-tab changes, shop updates and bag updates all end in refreshList. That
 * method stores the current keys in the shared ItemAnalysisData and gives the lists only indexes,
 * which the rows turn back into keys. For the tutorial, NoobData::index decides which of two steps
 * noobId, startStep and doStep serve.
 */
#include "game/module/buy/view/shopBag/ShopBagPage.h"

#include <algorithm>

#include "engine/display/JList.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTabButton.h"
#include "engine/display/JTabButtonGroup.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/hint/EmptyListText.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/buy/view/shopBag/BagListItem.h"
#include "game/module/buy/view/shopBag/ShopListItem.h"
#include "game/module/item/data/ItemAnalysisData.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace game {

namespace {

constexpr double ROW_SIDE = 50, LIST_GAP = 6;
constexpr uint32_t GIFT_STEP_LAST = 16;
constexpr double SUB_TAB_FONT = 20;  // five labels share the page's width
// The order is fixed by the sub-types: the label at position i belongs to sub-type i + 1, so the
// gift label must stay last, at position 4 for GIFT_SUB_TYPE 5.
const char* const SUB_TAB_KEYS[ShopBagPage::SUB_TABS] = {
    "shopBag.shopSubType.special", "shopBag.shopSubType.resource", "shopBag.shopSubType.speed",
    "shopBag.shopSubType.war", "shopBag.shopSubType.gift"};

}  // namespace

ShopBagPage::ShopBagPage(std::string type, double viewWidth, double viewHeight)
    : _type(std::move(type)), _width(std::max(1.0, viewWidth)), _height(std::max(1.0, viewHeight)) {}

// The tutorial manager was given a bare pointer, so it is taken back here too, for a page
// destroyed without a call to dispose.
ShopBagPage::~ShopBagPage() {
    NoobManager::getInstance().remove(this);
}

void ShopBagPage::initView() {
    if (_inited) return;
    _inited = true;
    _registration = InterFaceRegistration(this);
    if (_type == BAG) NoobManager::getInstance().add(this);
    _subTabs = std::make_shared<engine::JTabButtonGroup>(0);
    const double tabWidth = _width / SUB_TABS;
    for (uint32_t i = 0; i < SUB_TABS; ++i) {
        auto button = std::make_shared<TabButton>("s9_tabBtn2Up", "s9_tabBtn2Down", tabWidth, SUB_TAB_HEIGHT,
                                                  TypeTexts::word(SUB_TAB_KEYS[i]));
        if (const auto& label = button->textField()) label->setFontSize(SUB_TAB_FONT);
        button->setName(_type + ":subTab:" + std::to_string(i));  // for the desktop's control input
        _subTabButtons.push_back(button);
    }
    _subTabs->addButtons(_subTabButtons);
    addChild(_subTabs);
    // The listener is attached after the buttons are added, so a change raised while adding them
    // does not reach onSubTabChange. The first fill comes from the refreshList call at the end.
    _subTabListener = _subTabs->addEventListener("change", [this](rt::Event&) { onSubTabChange(); });

    // ROW_SIDE is the margin of both sides together: a page 600 wide gets rows 550 wide, starting
    // at 25.
    const double rowWidth = std::max(1.0, _width - ROW_SIDE);
    const double listHeight = std::max(1.0, _height - SUB_TAB_HEIGHT - LIST_GAP);
    const bool shop = _type == SHOP;
    // Both lists share this factory and call it after initView has returned, so it captures the
    // width and the page kind by value.
    auto makeRow = [rowWidth, shop]() -> std::shared_ptr<engine::JOpenListItem> {
        if (shop) return engine::JOpenListItem::create<ShopListItem>(rowWidth);
        return engine::JOpenListItem::create<BagListItem>(rowWidth);
    };
    _list = std::make_shared<engine::JList>(rowWidth, listHeight, makeRow);
    _list->setX(ROW_SIDE / 2);
    _list->setY(SUB_TAB_HEIGHT + LIST_GAP);
    addChild(_list);
    _giftList = std::make_shared<engine::JOpenList>(makeRow);
    _giftList->setX(ROW_SIDE / 2);
    _giftList->setY(SUB_TAB_HEIGHT + LIST_GAP);
    _giftList->setVisibeRect(rowWidth, listHeight);
    _giftList->setVisible(false);
    addChild(_giftList);
    _empty = std::make_shared<EmptyListText>(
        _width, listHeight, TypeTexts::word(shop ? "shopBag.emptyShop" : "shopBag.emptyBag"));
    // The text's own y, set for the list's height, is kept as an offset from the top of the list.
    _empty->setY(_list->y() + _empty->y());
    addChild(_empty);
    refreshList();
}

// Does nothing until initView has made the lists, and again after dispose. Sub-types count from 1
// and positions from 0: position 0 reads sub-type 1, position 4 the gifts.
void ShopBagPage::refreshList() {
    if (!_list) return;
    const uint32_t subType = uint32_t(_selected) + 1;
    auto& keys = ItemAnalysisData::getInstance();
    std::vector<uint32_t> indexes;
    if (_type == SHOP) {
        // The keys must be stored before setDatas, because a row looks its index up in them. The
        // shop page writes only shops and the bag page only items, so neither replaces the other's
        // keys.
        keys.shops = ShopInfoData::getInstance().getIndexsByShopTypeAndSubType(GOLD_SHOP, subType, 1);
        indexes = keys.shopIds();
    } else {
        keys.items = ItemInfoData::getInstance().getIdsBySubType(subType);
        indexes = keys.itemIds();
    }
    // The values are stored as uint32_t, the first type ShopBagRow::indexOf looks for.
    std::vector<std::any> values(indexes.begin(), indexes.end());
    const bool gifts = subType == GIFT_SUB_TYPE;
    // Only the list about to be shown is refilled. The other one is hidden and gets its data when
    // one of its sub-tabs is selected.
    if (gifts)
        _giftList->setDatas(std::move(values));
    else
        _list->setDatas(std::move(values));
    _giftList->setVisible(gifts);
    _list->setVisible(!gifts);
    _empty->follow(indexes.size());
}

// The argument is not read, so it may be null: the whole list is built again from the stored data.
void ShopBagPage::updateShop(const ShopInfoReceiveVo*) {
    refreshList();
}

void ShopBagPage::updateBagItem(const ItemInfoReceiveVo&) {
    refreshList();
}

// _selected is not changed here but in onSubTabChange, once the group reports the change. Setting
// it here would make that handler take the change for a repeat and skip the refresh.
void ShopBagPage::selectSubTab(int position) {
    if (_subTabs && position >= 0 && position < int(SUB_TABS) && position != _selected)
        _subTabs->setSelectedIndex(position);
}

void ShopBagPage::onSubTabChange() {
    if (!_subTabs || _subTabs->selectedIndex() < 0 || _subTabs->selectedIndex() == _selected) return;
    // _selected must be set before refreshList, which derives the sub-type from it.
    _selected = _subTabs->selectedIndex();
    refreshList();
    NoobManager::getInstance().finishStep(noobId());
}

// One registration serves two steps, so the id follows the progress: an index of 16 gives step_16,
// 17 gives step_17.
std::string ShopBagPage::noobId() const {
    return NoobData::index <= GIFT_STEP_LAST ? "step_16" : "step_17";
}

bool ShopBagPage::shown() const {
    return _inited && parent() != nullptr;
}

// Although const, this can move the list: a first row that is scrolled out of view has no item, so
// the list goes back to the top and is asked again. Callers must still check for null.
std::shared_ptr<engine::JOpenListItem> ShopBagPage::firstGiftRow() const {
    if (!_giftList || _giftList->shownCount() == 0) return nullptr;
    if (!_giftList->itemAt(0)) _giftList->setVerticalScrollPosition(0);
    return _giftList->itemAt(0);
}

// Returns false only while the page is not shown. The earlier step points at the gift sub-tab, the
// later one at the use button of the first gift.
bool ShopBagPage::startStep(const std::string& style) {
    if (!shown()) return false;
    if (NoobData::index <= GIFT_STEP_LAST) {
        auto& tab = _subTabButtons[GIFT_SUB_TYPE - 1];
        NoobView::showArrowRect(tab->getBounds(tab->stage()), style);
        return true;
    }
    auto row = std::dynamic_pointer_cast<BagListItem>(firstGiftRow());
    // Without a gift row or its button the step still counts as started, but no arrow appears.
    if (!row || !row->useBtn()) return true;
    NoobView::showArrowRect(row->useBtn()->getBounds(row->useBtn()->stage()), style);
    // The highlight goes as soon as the button is pressed.
    _stepListener = row->useBtn()->addEventListener(rt::PackButton::TRIGGERED,
                                                    [](rt::Event&) { NoobView::hideArrowRect(); });
    return true;
}

// Carries out the step itself: it first opens the gift sub-tab and, in the later step, uses one of
// the first gift.
void ShopBagPage::doStep() {
    if (!shown()) return;
    if (NoobData::index <= GIFT_STEP_LAST) {
        selectSubTab(int(GIFT_SUB_TYPE) - 1);
        return;
    }
    if (auto row = std::dynamic_pointer_cast<BagListItem>(firstGiftRow())) row->onUseOne();
}

void ShopBagPage::removeFromParent(bool dispose) {
    // The qualified name is needed, as a plain call would come back to this override without end.
    rt::DisplayObject::removeFromParent(dispose);
}

void ShopBagPage::dispose() {
    if (isDisposed()) return;
    // Updates and tutorial calls are cut off first, so that none arrives while the lists are being
    // taken down.
    _registration.reset();
    NoobManager::getInstance().remove(this);
    _subTabListener.reset();
    _stepListener.reset();
    if (_subTabs) _subTabs->dispose();
    if (_list) _list->dispose();
    if (_giftList) _giftList->dispose();
    _subTabs.reset();
    _subTabButtons.clear();
    _list.reset();
    _giftList.reset();
    _empty.reset();
    rt::Sprite::dispose();
}

}  // namespace game
