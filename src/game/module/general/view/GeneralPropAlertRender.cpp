/*
 * Runs the detail card of one owned general: its stars, level, experience and bonuses, and the
 * actions on it. showRender looks the general up, has the content built from the roster, then asks
 * the server for the full record; updateGeneralsInfo fills in the bar, lists and fragment count
 * when it arrives. The actions use three sources, which are checked for null first: the roster
 * entry, the record and the star-rise row. Adding experience goes on after the card has closed, so
 * that path works on copies.
 */
#include "game/module/general/view/GeneralPropAlertRender.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JAlertCloseEvent.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JIcon.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/configs/database/vo/GeneralUpLevCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/CityData.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/GeneralsListVo.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/general/logic/GeneralNetLogic.h"
#include "game/module/general/view/AddListItem.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/module/general/view/GeneralpPropStarListItem.h"
#include "game/module/item/logic/ItemVerifyLogic.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/net/core/LanguageText.h"
#include "game/net/shop/ShopNetLogic.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

// The card's own gap between its parts, tighter than the dialog base's.
constexpr double SIDE = 20, PART_GAP = 10, BAR_HEIGHT = 24, ADD_SIZE = 44, COUNT_HEIGHT = 26,
                 PLATE_WIDTH = 110;

// Takes language keys, not finished words.
void tell(const std::string& title, const std::string& text) {
    engine::JAlert::show(languageText(title), languageText(text), engine::JAlert::OK);
}

// Colours the held number red while it is short of the need and green from equality on: 3 of 10
// gives a red 3, 10 of 10 a green 10. The result is markup, so it has to go through setHtmlText.
std::string held(uint32_t have, uint32_t need) {
    return std::string("<font color='") + (have < need ? "#af130c" : "#168241") + "'>" +
           std::to_string(have) + "</font>/" + std::to_string(need);
}

}  // namespace

GeneralPropAlertRender::GeneralPropAlertRender() {
    // Records can arrive from here on, before there is any content; updateGeneralsInfo turns them
    // away while _tile is null.
    _registration = InterFaceRegistration(this);
}

void GeneralPropAlertRender::showRender(const std::any& data) {
    engine::RenderParams params;
    // Works on a copy, because the title is added below and the caller's data stays as it was.
    if (const auto* given = engine::RenderParams::from(data)) params = *given;
    _state = static_cast<uint32_t>(params.number("state", 1));
    _row = GeneralLogic::getGeneralInfoByType(static_cast<uint32_t>(params.number("generalId")));
    // The row describes the kind of general, the roster entry the one the player owns. Both are
    // needed: without either, the dialog opens with no content and sends no query.
    _listVo = _row ? GeneralsListData::getInstance().getListVo(_row->generalType) : nullptr;
    params.set("title", languageText("general.generalDetail"));
    // _state, _row and _listVo must be set before this call, since initDisplayContent reads them
    // when the content is built.
    AlertDefaultRender::showRender(params);
    if (!_row || !_listVo) return;
    const auto& city = CityData::cityDataFull;
    // Asked after the content is there, so that the reply finds the tile and lists to fill.
    // Without city data the city id sent is 0.
    GeneralNetLogic::queryGeneral(city ? city->cityId : 0, _listVo->i64WarriorID);
}

// Builds the card from top to bottom, with `y` carrying the top of the next part. The roster gives
// the first star and level; the bar's figures, the lists' rows and the count stay empty until the
// record comes.
void GeneralPropAlertRender::initDisplayContent() {
    if (!_row || !_listVo) return;
    // A dialog 600 wide leaves 560 for the content, with 20 free at each side.
    const double width = _renderWidth - 2 * SIDE;
    auto& content = *_content2;
    _tile = engine::JUnit::create<GeneralItem>();
    _tile->setGeneralData(*_row);
    // The white name keeps its band: on the light card it would not be read.
    _tile->setNameColor(0xFFFFFF);
    _tile->setStar(std::min(_listVo->sStar, _tile->maxStar()));
    _tile->setLevel(_listVo->sLev);
    _tile->setTouchable(false);
    content.addChild(_tile);
    const double tileWidth = _tile->skin() ? _tile->skin()->width() : 120;

    _des = std::make_shared<engine::JTextField>(width - tileWidth - PART_GAP, 110,
                                                TypeTexts::dbName(_row->des), AddListItem::NAME_COLOUR);
    _des->setFontSize(16);
    _des->setHAlign(rt::HAlign::Left);
    _des->setVAlign(rt::VAlign::Top);
    _des->setTouchable(false);
    _des->setX(tileWidth + PART_GAP);
    content.addChild(_des);

    double y = _tile->height() + PART_GAP;
    if (auto ribbon = engine::SkinAssets::s9("s9_titleRedLeft", width, ADD_SIZE)) {
        ribbon->setY(y);
        ribbon->setTouchable(false);
        content.addChild(ribbon);
    }
    _bar = std::make_shared<ProgressTime>(width - ADD_SIZE - PART_GAP, BAR_HEIGHT);
    // An experience bar, not a countdown: no time text; the record writes its figures, in the middle (a
    // countdown's place at the right end leaves them touching the bar's end).
    _bar->textField()->setText("");
    _bar->textField()->setHAlign(rt::HAlign::Center);
    // The bar is lower than the add button, so it is centred on it: (44 - 24) / 2 = 10 below the
    // button's top.
    _bar->setY(y + (ADD_SIZE - BAR_HEIGHT) / 2);
    content.addChild(_bar);
    _addBtn = std::make_shared<GreenButton>("", ADD_SIZE, ADD_SIZE);
    if (auto plus = engine::SkinAssets::image("img_add")) _addBtn->setIcon(plus);
    _addBtn->setX(width - ADD_SIZE);
    _addBtn->setY(y);
    content.addChild(_addBtn);
    _listeners.emplace_back(
        _addBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onAddExp(); }));
    y += ADD_SIZE + PART_GAP;

    // Both lists have the same height and top, and room for the largest number of effects, so that
    // a star mark stands level with its bonus row.
    const double listHeight = ROW_HEIGHT * GeneralLogic::MAXEFFECTLEN;
    const double listsWidth = GeneralpPropStarListItem::WIDTH + PART_GAP + ROW_WIDTH;
    _starList = std::make_shared<engine::JList>(GeneralpPropStarListItem::WIDTH, listHeight,
                                                engine::rowClass<GeneralpPropStarListItem>(),
                                                GeneralLogic::MAXEFFECTLEN);
    // The two lists and the gap between them are centred as one block.
    _starList->setX((width - listsWidth) / 2);
    _starList->setY(y);
    content.addChild(_starList);
    _propList = std::make_shared<engine::JList>(
        ROW_WIDTH, listHeight,
        [] {
            return engine::JOpenListItem::create<AddListItem>(ROW_WIDTH, ROW_HEIGHT, AddListItem::NAME_COLOUR,
                                                              AddListItem::VALUE_COLOUR, 16, true);
        },
        GeneralLogic::MAXEFFECTLEN);
    _propList->setX(_starList->x() + GeneralpPropStarListItem::WIDTH + PART_GAP);
    _propList->setY(y);
    content.addChild(_propList);
    y += listHeight + PART_GAP;

    // The buttons and the count share one sprite, so that state 5 can hide them together.
    _btnRow = std::make_shared<rt::Sprite>();
    _btnRow->setY(y);
    content.addChild(_btnRow);
    // The blank second line lifts the words into the upper half of the button and leaves the lower
    // half to the count.
    _btn1 = std::make_shared<GreenButton>(languageText("general.generalPropUp") + "\n ", BUTTON_WIDTH,
                                          BUTTON_HEIGHT);
    // The buttons are centred on the first and third quarter of the width: at 140 and 420 for a
    // content width of 560.
    _btn1->setX(width / 4 - BUTTON_WIDTH / 2);
    _btnRow->addChild(_btn1);
    _btn2 = std::make_shared<RedButton>(languageText("general.generalDecompos"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _btn2->setX(3 * width / 4 - BUTTON_WIDTH / 2);
    _btnRow->addChild(_btn2);
    _listeners.emplace_back(
        _btn1->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onBtn1(); }));
    _listeners.emplace_back(
        _btn2->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onBtn2(); }));
    // A dark plate keeps the count readable on the button, enabled or greyed; until the record gives the
    // count there is nothing to show on it.
    _countBox = std::make_shared<rt::Sprite>();
    _countBox->setTouchable(false);
    _countBox->setVisible(false);
    _btnRow->addChild(_countBox);
    const double plateX = _btn1->x() + (BUTTON_WIDTH - PLATE_WIDTH) / 2;
    if (auto plate = engine::SkinAssets::s9("s9_bgNongchangshuju", PLATE_WIDTH, COUNT_HEIGHT)) {
        plate->setX(plateX);
        plate->setY(BUTTON_HEIGHT / 2 + 2);
        plate->setTouchable(false);
        _countBox->addChild(plate);
    }
    _countIcon = engine::JUnit::create<engine::JIcon>();
    if (_state != 4) _countIcon->setUrl("military/fragment.img");
    _countIcon->setTouchable(false);
    _countIcon->setX(plateX - 30);
    _countIcon->setY(BUTTON_HEIGHT / 2);
    _countBox->addChild(_countIcon);
    _countText = std::make_shared<engine::JTextField>(PLATE_WIDTH, COUNT_HEIGHT, "", 0xFFFFFF);
    _countText->setFontSize(18);
    _countText->setTouchable(false);
    _countText->setX(plateX);
    _countText->setY(BUTTON_HEIGHT / 2 + 2);
    _countBox->addChild(_countText);
}

// Fills the card from the server's record, and again for each later one. Stops early when the
// record is not for this general or when its level has no star-rise row.
void GeneralPropAlertRender::updateGeneralsInfo(const GeneralsInfoReceiveVo& vo) {
    // Only a record of this card's own general fills it.
    if (!_row || !_listVo || !_tile || vo.idWarrior != _row->generalType) return;
    _info = vo;
    _tile->setStar(std::min(vo.sStar, _tile->maxStar()));
    _tile->setLevel(vo.sLev);
    // Without a row for this level the bar, lists and buttons keep what they had, and onAddExp and
    // onBtn1 do nothing because _upRow is null.
    _upRow = GeneralLogic::getGeneralUpInfoBy(_row->generalType, vo.sLev);
    if (!_upRow) return;
    // A general in state 4 can neither be taken apart nor given experience from this card.
    if (vo.sState == 4) {
        _tile->setState(4);
        _btn2->setEnabled(false);
        _addBtn->setEnabled(false);
    } else {
        _btn2->setEnabled(true);
    }
    // State 5 takes the whole button row away, the count included, and leaves the card for
    // reading.
    if (vo.sState == 5) {
        _tile->setState(5);
        _btnRow->setVisible(false);
        _addBtn->setEnabled(false);
    }
    // A next-level figure of 0 shows an empty bar instead of dividing by zero; 30 of 120 fills a
    // quarter. The cast to double keeps the fraction that whole-number division would drop.
    _bar->setProgress(vo.nNextLevExp == 0 ? 0.0 : double(vo.nCurLevExp) / double(vo.nNextLevExp));
    _bar->textField()->setText(std::to_string(vo.nCurLevExp) + "/" + std::to_string(vo.nNextLevExp));

    auto groups = GeneralLogic::getAddTypes(_row->generalType, vo.sLev, vo.sStar, 1, true);
    std::vector<std::any> marks;
    // The marks must be taken from the groups before the loop below moves the groups out.
    for (int32_t mark : GeneralLogic::getStarType(groups)) marks.emplace_back(mark);
    // Can only shorten the marks, so that the star list has no rows beyond those of the bonus
    // list.
    marks.resize(std::min(marks.size(), groups.size()));
    std::vector<std::any> rows;
    for (auto& group : groups) rows.emplace_back(std::move(group));
    _propList->setDatas(std::move(rows));
    _starList->setDatas(std::move(marks));

    const uint32_t need = _upRow->upNeedNum;
    const uint32_t have = ItemInfoData::getInstance().getItemNumByType(_row->fragmentType);
    _countText->setHtmlText(held(have, need));
    _countText->setHeight(COUNT_HEIGHT);
    _countBox->setVisible(_showsCount);
    // This is where the fragments held are checked against the need; onBtn1 itself looks at level
    // and experience alone.
    _btn1->setEnabled(have >= need);
}

// Opens the item panel and closes the card. The choice made in the panel comes back after the card
// is gone, so the callback holds a copy of the record, the level limit and the general's id, and
// never `this`.
void GeneralPropAlertRender::onAddExp() {
    if (!_info || !_upRow || !_listVo) return;
    Kept kept{*_info, _upRow->maxStarLev, _listVo->i64WarriorID};
    // What the panel is given to say when there is no fitting item.
    UseItemHeader empty;
    empty.type = UseItemHeader::EMPTY_TEXT;
    empty.param = languageText("general.tipsDesNo");
    auto panel = engine::Mediator::create<UseItemMediator>(
        EXP_ITEM_SORT, EXP_EFFECT, std::nullopt,
        [kept](uint32_t type, uint32_t data1, uint32_t data2, uint32_t count, bool buyOnly) {
            addExp(kept, type, data1, data2, count, buyOnly);
        },
        empty);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
    close();
}

// Called with the panel's choice: refuses when the general is full, asks when the items would give
// more than it can take, and otherwise uses or buys at once. It touches no member of the card,
// only `kept`.
void GeneralPropAlertRender::addExp(const Kept& kept, uint32_t itemType, uint32_t data1, uint32_t data2,
                                    uint32_t count, bool buyOnly) {
    const GeneralsInfoReceiveVo& info = kept.info;
    // Full means the highest level of the present star with its experience bar complete; just one
    // of the two still lets experience in.
    if (info.sLev == kept.maxStarLev && info.nCurLevExp == info.nNextLevExp) {
        tell("general.tips1", "general.tipsDes1");
        return;
    }
    // The experience that still fits before the present star's limit, measured from the kept
    // record.
    const uint32_t room =
        GeneralLogic::currentStarTotalExp(info.idWarrior, info.sStar, info.sLev, info.nCurLevExp);
    const UInt64 generalId = kept.generalId;
    // Everything is captured by value, because the confirm dialog may run this long after addExp
    // has returned.
    auto use = [generalId, itemType, data1, data2, count, buyOnly] {
        // The stack is looked up when the use really happens, so items gone from the bag while the
        // question was open lead to a purchase.
        auto stack = ItemInfoData::getInstance().getItemVoByType(itemType, data1);
        // A shop row puts the items into the bag; the player then uses them from there.
        if (buyOnly || !stack) {
            ShopNetLogic::buyGoods(SHOP, itemType, data1, data2, 1, count);
            return;
        }
        // The item rules may refuse the use, or ask first and send on YES.
        auto send = [generalId, itemId = stack->id, count] {
            GeneralNetLogic::addExpGeneral(generalId, itemId, count);
        };
        // True means the use must not go on from here: it was refused, or a question is open and
        // its callback will send. Going on would send a use that was refused or not yet agreed to.
        if (ItemVerifyLogic::getInstance().isItemNoUse(stack->itemType, stack->nData1, stack->nData2, 1, true,
                                                       {}, [send](const std::any&) { send(); }))
            return;
        send();
    };
    // Used items give the general data1 each, so a use of many weighs them all; a purchase only fills
    // the bag and weighs one, as before.
    const bool uses = !buyOnly && ItemInfoData::getInstance().getItemVoByType(itemType, data1);
    // With data1 500 and room 1200, using 3 weighs 1500 and asks first, while buying 3 weighs 500
    // and goes straight on. A count of 0 weighs as one. The product is 64 bits wide because 70000
    // times 70000 no longer fits into 32.
    const uint64_t given = uint64_t(data1) * (uses ? std::max<uint32_t>(count, 1) : 1);
    // An exact fit wastes nothing and needs no question.
    if (given <= room) {
        use();
        return;
    }
    engine::JAlert::show(languageText("general.tips2"), languageText("general.tipsDes2"),
                         engine::JAlert::OK | engine::JAlert::CANNEL, {},
                         [use](const engine::JAlertCloseEvent& event) {
                             // Cancelling or closing the question leaves the bag and the general
                             // as they are.
                             if (event.btnType() != engine::JAlert::OK) return;
                             use();
                             engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::USE_QUICK);
                         });
}

// Asks the server for the star rise and closes the card; the new star is not drawn here.
void GeneralPropAlertRender::onBtn1() {
    if (!_upRow || !_listVo || !_info) return;
    // A general up to the level limit whose bar is not full is told which level it needs. With a
    // limit of 20, level 15 at 40 of 100 gets the message; a bar at 100 of 100 goes on to the
    // request. The level comes from the roster, the experience from the record.
    if (_listVo->sLev <= _upRow->maxStarLev && _info->nCurLevExp < _info->nNextLevExp) {
        engine::JAlert::show(languageText("general.tips4"),
                             languageText("general.tipsDes4") + std::to_string(_upRow->maxStarLev) +
                                 languageText("general.tipsDes41"),
                             engine::JAlert::OK);
        return;
    }
    GeneralNetLogic::starLevUpGeneral(_listVo->i64WarriorID);
    close();
}

// Takes the general apart after a confirmation, or explains why its state forbids it.
void GeneralPropAlertRender::onBtn2() {
    if (!_listVo) return;
    const char* key = nullptr;
    // The message numbers do not follow the state numbers: state 2 reads tips6 and tipsDes6, state
    // 4 reads tips9 and tipsDes9. A state outside 2 to 6 has no message and goes on to the
    // question.
    switch (_listVo->sState) {
        case 2:
            key = "6";
            break;
        case 6:
            key = "7";
            break;
        case 5:
            key = "8";
            break;
        case 4:
            key = "9";
            break;
        case 3:
            key = "10";
            break;
        default:
            break;
    }
    if (key) {
        tell(std::string("general.tips") + key, std::string("general.tipsDes") + key);
        return;
    }
    const UInt64 generalId = _listVo->i64WarriorID;
    // The card may be closed while the question is open. The weak pointer lets it go, and the id
    // held by value is enough to send the request without it.
    std::weak_ptr<rt::DisplayObject> weak = shared_from_this();
    engine::JAlert::show(languageText("general.tips3"), languageText("general.tipsDes3"),
                         engine::JAlert::OK | engine::JAlert::CANNEL, {},
                         [generalId, weak](const engine::JAlertCloseEvent& event) {
                             if (event.btnType() != engine::JAlert::OK) return;
                             GeneralNetLogic::decomposeGeneral(generalId);
                             if (auto card = std::dynamic_pointer_cast<GeneralPropAlertRender>(weak.lock()))
                                 card->close();
                         });
}

void GeneralPropAlertRender::dispose() {
    if (isDisposed()) return;
    // The record updates and button handlers both reach into this card, so they end before the bar
    // is stopped and the base class removes the content.
    _registration.reset();
    _listeners.clear();
    if (_bar) _bar->stop();
    AlertDefaultRender::dispose();
}

}  // namespace game
