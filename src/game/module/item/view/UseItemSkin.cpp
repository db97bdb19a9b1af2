/*
 * Builds the item-use panel and keeps it in step with the job, the shop and the bag. setItemSort
 * stores the caller's choice, rebuilds the header's parts and calls refresh, which reads the job,
 * then the goods keys, and then redraws the bar, the header text and the positions. Between
 * refreshes the bar's frame callback rewrites the free row's text, and an amount header renews
 * itself on a one-second event. setItemSort writes to parts that initialize makes, so initialize
 * has to run first.
 */
#include "game/module/item/view/UseItemSkin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/CityData.h"
#include "game/data/SpeedupType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/UserAttrInfoType.h"
#include "game/data/VIPLogic.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/GoodsVo.h"
#include "game/data/vo/PlayerVo.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/city/logic/TimeQueueLogic.h"
#include "game/module/city/panel/PanelTexts.h"
#include "game/module/item/logic/UseItemModel.h"
#include "game/module/item/view/UseItemList.h"
#include "game/module/item/view/UseItemRender.h"
#include "runtime/display/Image.h"

namespace game {
namespace {

constexpr double GAP = 8;
constexpr double HEADER_SIZE = 20;
constexpr double ICON_SIZE = 36;
constexpr double GOTO_WIDTH = 130;
constexpr double GOTO_HEIGHT = 40;
constexpr double TIME_BAR_INSET = 30;

// The number after the first "/" of a header template; 0 without one.
uint64_t capOf(const std::string& param) {
    // A template such as "{0}/200" gives 200. One without a slash, or with no digit right after
    // it, gives 0, which amountText then treats as no limit.
    const size_t slash = param.find('/');
    if (slash == std::string::npos) return 0;
    uint64_t cap = 0;
    // The clamp after each digit keeps the next multiplication by ten well inside 64 bits, so an
    // overlong number ends at UINT32_MAX and does not wrap.
    for (size_t i = slash + 1; i < param.size() && param[i] >= '0' && param[i] <= '9'; ++i)
        cap = std::min<uint64_t>(cap * 10 + uint64_t(param[i] - '0'), UINT32_MAX);
    return cap;
}

// The amount a type-4 header shows: the hero's energy, power or experience,
// the VIP points or end time, or the player's field of that name.
uint64_t headerValue(const std::string& key) {
    const auto& player = CityData::player;
    if (!player) return 0;
    if (key == "energy") return player->userAtts.get(UserAttrInfoType::USER_ATTR_TYPE_CUR_ENERGY);
    if (key == "power") return player->hero.curPower;
    if (key == "exp") return player->hero.curLevExp;
    if (key == "vipExp") return player->vipExp;
    if (key == "vipEndTime") return player->vipEndTime;
    const uint32_t* amount = player->amountByName(key);
    // A name the player has no field for counts as 0, the same as having no player yet.
    return amount ? *amount : 0;
}

}  // namespace

UseItemSkin::UseItemSkin() = default;

void UseItemSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    centreContainer();
    setTitle(TypeTexts::word("useItem.useItem"));
    _headerText = std::make_shared<engine::JTextField>(width, HEADER_HEIGHT, "", 0xFFFFFF);
    _headerText->setFontSize(HEADER_SIZE);
    _headerText->setTouchable(false);
    _headerText->setVisible(false);
    _container->addChild(_headerText);
    _timeBar = std::make_shared<ProgressTime>(width - 2 * TIME_BAR_INSET, TIME_BAR_HEIGHT);
    _timeBar->setX(TIME_BAR_INSET);
    _timeBar->setVisible(false);
    // The bar is stopped and hidden before the handler runs. A handler that refreshes the panel
    // may start the bar again for another job, and stopping it afterwards would undo that.
    _overListener = _timeBar->addEventListener(ProgressTime::OVER, [this](rt::Event&) {
        _timeBar->stop();
        _timeBar->setVisible(false);
        if (onTimeOver) onTimeOver();
    });
    _container->addChild(_timeBar);
    _list = std::make_shared<UseItemList>(width, std::max(1.0, double(containerViewHeight())));
    _list->setGap(6);
    _container->addChild(_list);
    _emptyText = std::make_shared<engine::JTextField>(width, HEADER_HEIGHT, "", 0xFFFFFF);
    _emptyText->setFontSize(HEADER_SIZE);
    _emptyText->setTouchable(false);
    _emptyText->setVisible(false);
    _container->addChild(_emptyText);
}

// Replaces the whole choice at once. The header's parts are rebuilt before refresh, because
// refresh writes the header text and lays out the list by whether that line is visible.
void UseItemSkin::setItemSort(uint32_t itemSort, uint32_t effecttype, std::optional<UseIdObj> target,
                              UseFunc useFunc, std::optional<UseItemHeader> header) {
    _itemSort = itemSort;
    _effecttype = effecttype;
    _useIdObj = std::move(target);
    _useFunc = std::move(useFunc);
    _header = std::move(header);
    showHeader();
    refresh();
}

void UseItemSkin::refresh() {
    // The list is null before initialize and after dispose, so a late queue update ends here.
    if (!_list) return;
    _queue = _useIdObj ? _useIdObj->queue() : nullptr;
    if (isSpeedUp()) {
        if (_queue && _queue->type == TimeQueueType::BUILDING) _isHasFree = true;
        // Speed-up sorts leave the call empty. Other sorts take the caller's function, or
        // UseItemModel::use when none was given.
        _netCall = {};
    } else {
        _netCall = _useFunc ? _useFunc : UseFunc(&UseItemModel::use);
    }
    const ShopInfoData& shop = ShopInfoData::getInstance();
    // Built after the free flag is settled above, since the flag decides which keys are read. On
    // the first refresh _keysRead is empty and so differs from any value, which forces a full
    // read.
    const KeysRead read{shop.revision(), ItemInfoData::getInstance().keysRevision(), _itemSort, _effecttype,
                        _isHasFree};
    _list->setItemSort(_itemSort);
    _list->setCdFlag(isSpeedUp() ? CdFlag::TIME : CdFlag::USE_QUICK);
    if (read != _keysRead) {
        _keys = shop.getIndexs(_itemSort, _effecttype, _isHasFree);
        _keysRead = read;
        _list->setKeys(_keys);
    } else {
        // The same goods in the same order: a count changed at most.
        _list->refillShownRows();
    }
    const bool ownEmptyText = _header && _header->type == UseItemHeader::EMPTY_TEXT;
    _emptyText->setText(ownEmptyText ? _header->param : TypeTexts::word("useItem.noGood"));
    _emptyText->setVisible(_keys.empty());
    // The bar's visibility must be settled before layout measures it, and the keys must be read
    // before updateHeader, which may count the goods held through them.
    updateTime();
    updateHeader();
    layout();
}

void UseItemSkin::layout() {
    // With header and bar both shown, the header takes 44 + 8 = 52, the bar stands at 60, and the
    // list starts at 52 + 26 + 24 = 102. With neither, the list starts at 0.
    double top = 0;
    if (_headerText->visible()) top += HEADER_HEIGHT + GAP;
    if (_timeBar->visible()) {
        _timeBar->setY(top + GAP);
        top += TIME_BAR_HEIGHT + 3 * GAP;
    }
    _list->setY(top);
    _list->setHeight(std::max(1.0, double(containerViewHeight()) - top));
    _emptyText->setY(top + GAP);
}

void UseItemSkin::updateTime() {
    if (!_timeBar) return;
    if (!_useIdObj || !_queue) {
        _timeBar->stop();
        _timeBar->setVisible(false);
        return;
    }
    const int64_t now = TimeQueueVo::now();
    // A negative elapsed time, as when the job's start lies ahead of the local reading of now, is
    // shown as a job just begun.
    const int64_t elapsed = std::max<int64_t>(0, _queue->elapsedTime(now));
    _timeBar->setVisible(true);
    _timeBar->setIsLastLine(true);
    _timeBar->setTotalTime(static_cast<uint32_t>(_queue->totalTime()));
    _timeBar->start([this](double remaining) { onTimeFrame(remaining); });
    _timeBar->setTimePass(elapsed);
}

// Looks only at index 0, where the free row is expected, and checks its kind as well. Null when
// the list has no such row there, so callers must test the result.
std::shared_ptr<UseItemRender> UseItemSkin::freeRow() const {
    if (!_list || !_isHasFree) return nullptr;
    auto row = std::dynamic_pointer_cast<UseItemRender>(_list->getItemByIndex(0));
    return row && row->isFreeRow() ? row : nullptr;
}

void UseItemSkin::onTimeFrame(double remaining) {
    if (!_queue) return;
    // Fractions are cut, so 9.7 seconds left counts as 9, and a remainder below zero counts as 0.
    const int64_t left = remaining > 0 ? int64_t(std::trunc(remaining)) : 0;
    const bool building = _queue->type == TimeQueueType::BUILDING;
    const int64_t freeSeconds = TimeQueueLogic::getFreeTimeSec();
    const uint32_t kind =
        TimeQueueLogic::getQueueSpeedupType(TimeQueueType::BUILDING, left, _queue->isUseHelp() >= 1);
    // Compared with the last kind so that the list is told once, when the job turns free, and not
    // on every frame.
    if (kind != _oldType) {
        _oldType = kind;
        // Refills the free row, so before its text is written.
        if (building && kind == SpeedupType::FREE) _list->setIsFree();
    }
    if (building) {
        if (auto row = freeRow()) {
            // With 400 seconds left and 300 free, wait is 100, passed to showTime as 100000
            // milliseconds. At 0 or below, only the VIP line remains.
            const int64_t wait = left - freeSeconds;
            std::string text = TypeTexts::word("useItem.freeAddVIP");
            if (wait > 0)
                text = TypeTexts::word("useItem.freeAddTime") +
                       engine::TimerUtils::showTime(double(wait) * 1000, "hh:mm:ss") + "\n" + text;
            row->setFreeText(text);
        }
    }
}

void UseItemSkin::showHeader() {
    // The old icon, button and listeners go first, because a second setItemSort may ask for a
    // different header type or for none.
    if (_headerIcon) _headerIcon->removeFromParent(true);
    _headerIcon.reset();
    _gotoListener.reset();
    if (_goto) _goto->removeFromParent(true);
    _goto.reset();
    _secondListener.reset();
    const uint32_t type = _header ? _header->type : 0;
    const bool line =
        type == UseItemHeader::OWNED_COUNT || type == UseItemHeader::GO_TO || type == UseItemHeader::AMOUNT;
    _headerText->setVisible(line);
    _headerText->setHAlign(rt::HAlign::Center);
    // Position, width and alignment are put back to the full centred line, since the go-to and
    // amount headers below change them and the text field is reused.
    _headerText->setX(0);
    _headerText->setWidth(containerViewWidth());
    if (type == UseItemHeader::GO_TO) {
        _goto = std::make_shared<GreenButton>(TypeTexts::word("useItem.gotoBtn"), GOTO_WIDTH, GOTO_HEIGHT);
        _goto->setX(containerViewWidth() - GOTO_WIDTH);
        _headerText->setWidth(std::max(1.0, containerViewWidth() - GOTO_WIDTH - GAP));
        // The handler keeps its own copy of the callback, so it does not read _header, which a
        // later setItemSort replaces.
        auto call = _header->call;
        _gotoListener = _goto->addEventListener(rt::PackButton::TRIGGERED, [call](rt::Event&) {
            if (call) call();
        });
        _container->addChild(_goto);
    }
    if (type != UseItemHeader::AMOUNT) return;
    if (!_header->url.empty()) {
        auto image = std::make_shared<engine::JImage>();
        if (engine::Pools::resource) image->setUrl(_header->url);
        _headerIcon = image;
    } else if (!_header->pic.empty()) {
        auto image = engine::SkinAssets::image(_header->pic);
        // The larger side is brought to 36: a 72 by 48 picture is scaled by 0.5 to 36 by 24. The
        // floor of 1 avoids dividing by zero for an empty picture.
        const double scale = ICON_SIZE / std::max(1.0, std::max(image->width(), image->height()));
        image->setScaleX(scale);
        image->setScaleY(scale);
        _headerIcon = image;
    }
    // The amount stands right of its icon, from the column's left edge.
    _headerText->setHAlign(rt::HAlign::Left);
    if (_headerIcon) {
        _headerIcon->setY((HEADER_HEIGHT - ICON_SIZE) / 2);
        _headerIcon->setTouchable(false);
        _container->addChild(_headerIcon);
        _headerText->setX(ICON_SIZE + GAP);
        _headerText->setWidth(std::max(1.0, containerViewWidth() - ICON_SIZE - GAP));
    }
    // Only an amount header gets this far, so the other types are not rewritten each second. The
    // next showHeader or dispose drops the listener.
    if (auto bus = engine::Pools::eventDispatcher)
        _secondListener =
            bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { updateHeader(); });
}

// Takes the first key whose goods come in packs of one and stops there, even if none of that item
// is held. Keys without goods and larger packs are passed over.
uint32_t UseItemSkin::ownedOfFirstSingle() const {
    const auto& shops = ShopInfoData::getInstance();
    for (const auto& key : _keys) {
        auto goods = shops.getGoodsVoByIndex(key);
        if (!goods || goods->sBuyAmount != 1) continue;
        auto held = ItemInfoData::getInstance().getItemVoByType(goods->nItemType, goods->nItemData1,
                                                                goods->nItemData2);
        return held ? held->amount : 0;
    }
    return 0;
}

std::string UseItemSkin::amountText() const {
    const UseItemHeader& header = *_header;
    const uint64_t value = headerValue(header.key);
    if (header.isTime) {
        // The value is an end time here: an end of 1000 read at 940 leaves 60 seconds, and one
        // already past shows "0".
        const int64_t left = int64_t(value) - TimeQueueVo::now();
        return fillTemplate(header.param, {left > 0 ? TimeUtils::convertStringToDate4(left) : "0"});
    }
    // The points header reaches for the next level, which it names at its end.
    const bool vipPoints = header.key == "vipExp";
    const uint64_t cap =
        vipPoints ? VIPLogic::getInstance().getCurrentLevtTotalExp(VIPLogic::getInstance().vipLevel() + 1)
                  : capOf(header.param);
    const std::string shown = std::to_string(value);
    const std::string tail = vipPoints ? std::to_string(cap) : "";
    // Below the cap the amount turns red: 50 against 200 is red, 200 against 200 is plain. A cap
    // of 0 never gives red. For VIP points the cap is appended after the template.
    if (value >= cap) return fillTemplate(header.param, {shown}) + tail;
    return fillTemplate(header.param, {"<font color='#ff0000'>" + shown + "</font>"}) + tail;
}

void UseItemSkin::updateHeader() {
    if (!_header || !_headerText) return;
    switch (_header->type) {
        case UseItemHeader::OWNED_COUNT:
            _headerText->setText(fillTemplate(_header->param, {std::to_string(ownedOfFirstSingle())}));
            break;
        case UseItemHeader::GO_TO:
            _headerText->setText(_header->param);
            break;
        case UseItemHeader::AMOUNT:
            // Set as HTML because amountText may wrap the number in a font tag; the other types
            // are plain text.
            _headerText->setHtmlText(amountText());
            break;
        default:
            break;
    }
}

// Listeners and the outer callback are dropped and the bar stopped before the parts are released,
// as their handlers use those parts. The null members then make refresh, updateTime and
// updateHeader return early.
void UseItemSkin::dispose() {
    _secondListener.reset();
    _overListener.reset();
    _gotoListener.reset();
    onTimeOver = {};
    if (_timeBar) _timeBar->stop();
    if (_list) _list->dispose();
    _list.reset();
    _timeBar.reset();
    _headerText.reset();
    _headerIcon.reset();
    _goto.reset();
    _emptyText.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
