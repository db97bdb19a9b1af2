/*
 * Draws one alliance member and starts a march to that member's city. The row keeps only the id
 * and reads the member from the store both when drawn and when pressed. A press puts a new pending
 * march into CountryData, the state shared with the steps that follow. In reinforce mode the
 * embassy's room is queried and the reply opens the army panel or a hint; otherwise the march
 * becomes a trade march and the owner's callback takes over. Rows are reused, so each new value
 * starts from a blank row.
 */
#include "game/module/marketplace/view/MarketPlaceListItem.h"

#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/CountryData.h"
#include "game/data/datas/alliancedata/MarketPlaceData.h"
#include "game/data/type/MapMarchType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/march/MarchWithVo.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr double PAD = 12;
constexpr double BUTTON_WIDTH = 130;
constexpr double BUTTON_HEIGHT = 50;
// A member without a portrait of its own shows the first.
constexpr uint32_t DEFAULT_PORTRAIT = 1;
constexpr uint32_t TEXT_COLOUR = 0xFFFFFF;

// The reply step of the room query: the room is in the pending march by now.
void openReinforcement() {
    // Reads the shared march instead of holding on to the row, which may show another member or be
    // gone when the reply comes.
    auto& march = CountryData::getInstance().mMarch;
    if (!march) return;
    march->marchType = MapMarchType::MARCH_TYPE_REINFORCING;
    // No room left means a hint and no army panel, though the march stays pending.
    if (march->data == 0) {
        engine::JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word("marketPlace.no"),
                             engine::JAlert::OK);
        return;
    }
    auto panel = engine::Mediator::create<ChooseArmyOutMediator>();
    panel->setSType(-1);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
}

}  // namespace

MarketPlaceListItem::MarketPlaceListItem(double width, std::function<void()> callback, int mode)
    : _width(width), _callback(std::move(callback)), _mode(mode) {}

MarketPlaceListItem::~MarketPlaceListItem() = default;

void MarketPlaceListItem::initUI() {
    engine::JOpenListItem::initUI();
    _title->addChild(engine::SkinAssets::s9("s9_TimeQueueItemBg", _width, HEIGHT - 4));
    const double textX = ICON_SIZE + 2 * PAD;
    _name =
        std::make_shared<engine::JTextField>(_width - textX - BUTTON_WIDTH - 2 * PAD, 36, "", TEXT_COLOUR);
    _name->setFontSize(22);
    _name->setHAlign(rt::HAlign::Left);
    _name->setX(textX);
    _name->setY((HEIGHT - 36) / 2);
    _title->addChild(_name);
    // Every mode other than MODE_REINFORCE is treated as resource help, here and in onButton.
    const char* label = _mode == MODE_REINFORCE ? "marketPlace.reinforce" : "marketPlace.help";
    _button = std::make_shared<GreenButton>(TypeTexts::word(label), BUTTON_WIDTH, BUTTON_HEIGHT);
    _button->setName(BUTTON);
    _button->setX(_width - BUTTON_WIDTH - PAD);
    _button->setY((HEIGHT - BUTTON_HEIGHT) / 2);
    _title->addChild(_button);
    _listeners.emplace_back(
        _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onButton(); }));
    // Until setData finds a member, the row shows its background only and offers no button.
    blank();
}

// Blanking first keeps the previous member's name, portrait and id from lingering. A value that is
// not a uint32_t, or an id the store no longer has, leaves the row blank.
void MarketPlaceListItem::setData(const std::any& value) {
    blank();
    engine::JOpenListItem::setData(value);
    const auto* id = std::any_cast<uint32_t>(&value);
    if (!id) return;
    auto member = MarketPlaceData::getInstance().getOne(*id);
    if (!member) return;
    _id = *id;
    // The id makes each button's name distinct: member 42 gets the BUTTON text followed by 42.
    _button->setName(BUTTON + std::to_string(*id));
    _name->setText(member->szName);
    _button->setVisible(true);
    const uint32_t portrait = member->sIcon == 0 ? DEFAULT_PORTRAIT : member->sIcon;
    // Without an icon for the portrait the row goes without one, but its name and button still
    // work.
    if (HeroLogic::getHeroIcon(portrait)) {
        _icon = engine::JUnit::create<engine::JIcon>(engine::SkinAssets::image("img_zhuangbeicao"));
        _icon->setTouchable(false);
        _icon->setX(PAD);
        _icon->setY((HEIGHT - ICON_SIZE) / 2);
        _icon->setUrl(HeroLogic::getHeroUrl(portrait));
        _icon->setWidth(ICON_SIZE);
        _icon->setHeight(ICON_SIZE);
        _title->addChild(_icon);
    }
}

void MarketPlaceListItem::clear() {
    blank();
    engine::JOpenListItem::clear();
}

// An id of 0 marks the row as empty, and onButton then ignores a press. The null tests let it run
// before initUI and after dispose.
void MarketPlaceListItem::blank() {
    _id = 0;
    if (_icon) _icon->removeFromParent(true);
    _icon.reset();
    if (_name) _name->setText("");
    if (_button) _button->setVisible(false);
}

void MarketPlaceListItem::onButton() {
    // Looked up again because the store is emptied on each new request, so the member drawn
    // earlier may be gone.
    auto member = _id ? MarketPlaceData::getInstance().getOne(_id) : nullptr;
    if (!member) return;
    // Each set-up starts afresh: an earlier march's ids or param must not ride along.
    auto march = std::make_shared<MarchWithVo>();
    march->pos = rt::Point{double(member->sPosX), double(member->sPosY)};
    // Published before either branch goes on, since the capacity reply and the market check both
    // work on this shared march. The type set further down shows through it too, as both pointers
    // hold the same object.
    CountryData::getInstance().mMarch = march;
    if (_mode == MODE_REINFORCE) {
        // The march gets its type only in openReinforcement, once the reply has come.
        CountryNetLogic::queryEmbassyCapacity(member->idMember, openReinforcement);
        return;
    }
    march->marchType = MapMarchType::MARCH_TYPE_TRADE;
    // Comes after the position and type are set, because the market check reads the pending march
    // at once.
    if (_callback) _callback();
}

void MarketPlaceListItem::dispose() {
    // Dropped first, as the handler captures this row.
    _listeners.clear();
    _icon.reset();
    _name.reset();
    _button.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
