/*
 * Shows either an explaining text or the list of reinforcements with a count and a send-back
 * button, and switches by discarding the old parts and building new ones. `initUI` registers the
 * page, shows the empty state and sends the query; `updateEmbassy` then picks the state from the
 * march store. Pressing the button only sends a request, and `respondMarchOperate` empties the
 * page later. Both builders start with `clearView`, so parts of the two states never stand
 * together.
 */
#include "game/module/embassy/view/EmbassyPage.h"

#include <algorithm>
#include <any>

#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/CityData.h"
#include "game/data/UserAttrInfoType.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/embassy/view/EmbassyListItem.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/net/MapMarchOperate.h"

namespace game {

namespace {

constexpr double STRIP_HEIGHT = 44;
constexpr double BUTTON_HEIGHT = 60;
constexpr double PAD = 10;
constexpr double SHORT_BUTTON_WIDTH = 220;

// Gives 0 while the city data is not loaded, so callers need no null test of their own.
uint32_t ownCityId() {
    return CityData::cityDataFull ? CityData::cityDataFull->cityId : 0;
}

}  // namespace

EmbassyPage::EmbassyPage(double width, double height, std::function<void(const std::string&)> onDetail)
    : _width(std::max(1.0, width)), _height(std::max(1.0, height)), _onDetail(std::move(onDetail)) {}

void EmbassyPage::initUI() {
    // Registering comes before the query, so the page can already be notified when the answer
    // arrives; until then the empty text stands.
    _registration = InterFaceRegistration(this);
    showEmpty();
    CountryNetLogic::queryEmbassyMarch(0);
}

void EmbassyPage::updateEmbassy() {
    const MarchEmbassyData& store = MarchEmbassyData::getInstance();
    // A rally window may have asked about an ally's city: that list is not this embassy's.
    if (!store.holdsCity(ownCityId())) return;
    if (store.getArmyMarchList().empty())
        showEmpty();
    else
        showFilled();
}

void EmbassyPage::respondMarchOperate(const MapMarchOperateReceiveVo& reply) {
    if (reply.sAction == MapMarchOperateActionType::CALL_BACK_ALL_EMBASSY) showEmpty();
}

// Works on a page in either state or with nothing built: missing parts are skipped. The listener
// goes first, before the button it is attached to.
void EmbassyPage::clearView() {
    _backListener.reset();
    if (_list) _list->dispose();
    for (const auto& part : std::initializer_list<rt::DisplayObjectPtr>{_count, _emptyText, _list, _back})
        if (part) part->removeFromParent(true);
    _count.reset();
    _emptyText.reset();
    _list.reset();
    _back.reset();
}

void EmbassyPage::showFilled() {
    clearView();
    _filled = true;
    const MarchEmbassyData& store = MarchEmbassyData::getInstance();
    const uint32_t capacity =
        CityData::player ? CityData::player->userAtts.get(UserAttrInfoType::HELP_ARMY_CAPACITY) : 0;
    _count = std::make_shared<engine::JTextField>(
        _width, STRIP_HEIGHT, std::to_string(store.getCurrentNum()) + "/" + std::to_string(capacity),
        0xFFFFFF);
    _count->setFontSize(24);
    addChild(_count);
    // A room too short for a whole reinforcement above the button puts the button on the count's strip,
    // the count at its left, so that the list shows a whole row.
    const bool shortRoom = _height - STRIP_HEIGHT - BUTTON_HEIGHT - 2 * PAD < EmbassyListItem::HEIGHT;
    // With a height of 300 the list gets 300 - 44 - 60 - 20 = 176, enough for a row of 130, so the
    // button sits below it. With 240 only 116 would remain: the button moves up, the strip grows
    // to 70 and the list gets 170. The switch happens below a height of 254.
    const double buttonWidth = std::min(shortRoom ? SHORT_BUTTON_WIDTH : 300.0, _width);
    const double stripHeight = shortRoom ? BUTTON_HEIGHT + PAD : STRIP_HEIGHT;
    // Local copies let the row factory work without capturing the page itself.
    const double width = _width;
    auto onDetail = _onDetail;
    _list = std::make_shared<engine::JList>(
        _width,
        std::max(1.0, shortRoom ? _height - stripHeight : _height - STRIP_HEIGHT - BUTTON_HEIGHT - 2 * PAD),
        [width, onDetail] {
            return std::static_pointer_cast<engine::JOpenListItem>(
                engine::JOpenListItem::create<EmbassyListItem>(width, onDetail));
        });
    _list->setGap(4);
    _list->setY(stripHeight);
    addChild(_list);
    const auto ids = store.getArmyMarchList();
    _list->setDatas(std::vector<std::any>(ids.begin(), ids.end()));
    _back = std::make_shared<GreenButton>(TypeTexts::word("embassy.back"), buttonWidth, BUTTON_HEIGHT);
    _back->setName(BACK_BUTTON);
    if (shortRoom) {
        // The count gives up the button's width and a gap: a page 400 wide leaves it 400 - 220 -
        // 10 = 170. The floor of 1 covers pages hardly wider than the button.
        _count->setWidth(std::max(1.0, _width - buttonWidth - PAD));
        _count->setHeight(BUTTON_HEIGHT);
        _back->setX(_width - buttonWidth);
        _back->setY(0);
    } else {
        _back->setX((_width - buttonWidth) / 2);
        _back->setY(_height - BUTTON_HEIGHT - PAD);
    }
    // Locked until the answer, whatever its result: a second press would send the request again.
    _back->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    _back->setCdFlag(CdFlag::EMBASSY_BACK);
    addChild(_back);
    _backListener = _back->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) {
        CountryNetLogic::callBackAllEmbassy();
        engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::EMBASSY_BACK);
    });
}

void EmbassyPage::showEmpty() {
    clearView();
    _filled = false;
    _emptyText = std::make_shared<engine::JTextField>(
        _width, _height,
        "\n" + TypeTexts::word("embassy.embassyNo") + "\n\n" + TypeTexts::word("embassy.des"), 0xFFFFFF);
    _emptyText->setFontSize(22);
    _emptyText->setVAlign(rt::VAlign::Top);
    _emptyText->setTouchable(false);
    addChild(_emptyText);
}

void EmbassyPage::dispose() {
    // Ending the registration first keeps a late answer from building parts again on a page that
    // is being taken down.
    _registration.reset();
    clearView();
    _onDetail = nullptr;
    rt::Sprite::dispose();
}

}  // namespace game
