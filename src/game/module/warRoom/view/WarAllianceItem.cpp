/*
 * Draws one slot of the rally window and acts on its button. `setData` looks up the slot's march,
 * settles whether the slot is occupied, free or locked, and sets the texts, button and cover to
 * match; a tap then opens the send-troops panel or the unlock prompt. Rows read the shared
 * `slotCount` and `idRally`, which `WarAllianceSkin::showRally` writes, so that has to run before
 * the rows get data. The slot number comes from the row's index, so `setIndex` has to come before
 * `setData`. The kind must be 0 or 1, as some branches test for 0 and others for 1.
 */
#include "game/module/warRoom/view/WarAllianceItem.h"

#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/common/WarRoomLogic.h"
#include "game/customUI/alert/UseItenPrompt.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CountryData.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/datas/march/MarchWarRoomData.h"
#include "game/data/datas/march/WarMassData.h"
#include "game/data/type/MapMarchType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/march/MarchWithVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "game/module/warRoom/logic/WarRoomNetLogic.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr double PAD = 12;
constexpr double BUTTON_WIDTH = 130;
constexpr double BUTTON_HEIGHT = 50;
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t WAR_ROOM_TYPE = 15;
// Rally states the slots tell apart; the meaning of the others is the server's.
constexpr uint32_t STATE_GATHERING = 1;
constexpr uint32_t STATE_MARCHING = 2;
// The shop that sells the unlock item.
constexpr uint32_t GOLD_SHOP = 1001;

// The width is raised to at least 1 because the space left beside the button can be negative: a
// row 200 wide leaves 200 - 238 = -38.
std::shared_ptr<engine::JTextField> text(double w, double size) {
    auto field = std::make_shared<engine::JTextField>(std::max(1.0, w), 32, "", WHITE);
    field->setFontSize(size);
    field->setHAlign(rt::HAlign::Left);
    field->setTouchable(false);
    return field;
}

// Kind 0 looks among the war room's marches, the other kind among the embassy's. An empty id
// stands for a slot without a march and gives null without asking a store.
std::shared_ptr<MapMarchDataReceiveVo> marchOf(uint32_t kind, const std::string& id) {
    if (id.empty()) return nullptr;
    return kind == 0 ? MarchWarRoomData::getInstance().getVobyI64March(id)
                     : MarchEmbassyData::getInstance().getVobyI64March(id);
}

void refuse(const char* key) {
    engine::JAlert::show(TypeTexts::word("tips"), TypeTexts::word(key));
}

// Joins the rally (attack) or reinforces its target (defence) through the send-troops panel.
void joinRally(uint32_t kind) {
    if (!CityLogic::isHaveBuild(WAR_ROOM_TYPE)) {
        HintView::hint(TypeTexts::word("needWarRoom"));
        return;
    }
    // Looked up again on each tap, as the rally may have left the store since the row was drawn.
    auto rally = WarMassData::getInstance().getVo(WarAllianceItem::idRally.toString());
    if (!rally) return;
    const bool full = rally->nHadRallyArmyNum >= rally->nCanRallyArmyNum;
    auto march = std::make_shared<MarchWithVo>();
    if (kind == 1) {
        // Tested before the room, so when both refusals apply the player sees this one.
        if (WarRoomLogic::getInstance().hasSameRefineArmy(rally->sDeferPosX, rally->sDeferPosY))
            return refuse("warRoom.hasRefain");
        if (full) return refuse("warRoom.defenseMax");
        march->marchType = MapMarchType::MARCH_TYPE_REINFORCING;
        march->pos = rt::Point{double(rally->sDeferPosX), double(rally->sDeferPosY)};
        march->data3 = rally->idDefer.low;
    } else {
        if (full) return refuse("warRoom.forceMax");
        march->marchType = MapMarchType::MARCH_TYPE_RALLY;
        march->pos = rt::Point{double(rally->sAtkerPosX), double(rally->sAtkerPosY)};
        march->data2 = rally->idRally;
    }
    // The room left for troops: with 42000 gathered of 50000 it is 8000. Both branches have
    // already returned on a full rally, so it is above zero here.
    march->data = rally->nCanRallyArmyNum - rally->nHadRallyArmyNum;
    // Stored before the panel is created, so the order is in place by the time the panel opens.
    CountryData::getInstance().mMarch = march;
    auto panel = engine::Mediator::create<ChooseArmyOutMediator>();
    panel->setSType(-1);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
}

void unlockSlot() {
    // The request goes out only when the parameter holds a `UInt64`, the type of the `idRally`
    // given as `closeParam` below. The pointer form of `any_cast` gives null for any other type
    // instead of throwing.
    UseItenPrompt::CloseFunc unlock = [](const std::any& param) {
        if (const auto* id = std::any_cast<UInt64>(&param)) WarRoomNetLogic::addRallySlot(*id);
    };
    engine::JAlert::showRender<UseItenPrompt>(
        engine::RenderParams{{"type", WarAllianceItem::WAR_MINGL},
                             {"title", TypeTexts::word("CentralCitySkin.Arltitle")},
                             {"effect1", 0u},
                             {"effect2", 0u},
                             {"BuyType", GOLD_SHOP},
                             {"closeParam", WarAllianceItem::idRally},
                             {"closeFunc", unlock}});
}

}  // namespace

WarAllianceItem::WarAllianceItem(double width, uint32_t kind) : _width(width), _kind(kind) {}

WarAllianceItem::~WarAllianceItem() = default;

// A march wins over the lock. With 3 attack slots unlocked, number 3 is free and number 4 locked,
// but number 4 with a march is occupied. Defence ignores the unlocked count.
WarAllianceItem::Slot WarAllianceItem::slotState(uint32_t kind, uint32_t number, bool hasMarch,
                                                 uint32_t unlocked) {
    if (hasMarch) return Slot::Occupied;
    if (kind == 1 || number <= unlocked) return Slot::Free;
    return Slot::Locked;
}

// Defence asks only whether the player can reinforce. For attack, a marching rally blocks joining
// and unlocking alike; while it gathers, a free slot depends on `isCanAddRally`, but a locked one
// stays enabled so it can still be unlocked.
bool WarAllianceItem::buttonEnabled(uint32_t kind, Slot slot, uint32_t rallyState) {
    if (slot == Slot::Occupied) return false;
    if (kind == 1) return WarRoomLogic::getInstance().isCanAddRefine();
    if (rallyState == STATE_MARCHING) return false;
    if (slot == Slot::Free && rallyState == STATE_GATHERING)
        return WarRoomLogic::getInstance().isCanAddRally();
    return true;
}

void WarAllianceItem::initUI() {
    engine::JOpenListItem::initUI();
    _title->addChild(engine::SkinAssets::s9("s9_TimeQueueItemBg", _width, HEIGHT - 4));
    _number = text(60, 24);
    _number->setX(PAD);
    _number->setY((HEIGHT - 32) / 2);
    // In a row 600 wide the texts start at 84 and get 600 - 84 - 130 - 24 = 362, which ends them
    // one PAD before the button.
    const double textX = 60 + 2 * PAD;
    const double textWidth = _width - textX - BUTTON_WIDTH - 2 * PAD;
    _owner = text(textWidth, 20);
    _owner->setX(textX);
    _owner->setY(10);
    _state = text(textWidth, 18);
    _state->setX(textX);
    _state->setY(48);
    for (const auto& part : {_number, _owner, _state}) _title->addChild(part);
    // Added before the button, so the button is drawn over the shade and stays bright on a locked
    // slot.
    _cover = std::make_shared<rt::Quad>(_width, HEIGHT - 4, 0x000000);
    _cover->setAlpha(0.5);
    _cover->setTouchable(false);
    _cover->setVisible(false);
    _title->addChild(_cover);
    _button = std::make_shared<GreenButton>(TypeTexts::word("warRoom.warRoom5"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _button->setX(_width - BUTTON_WIDTH - PAD);
    _button->setY((HEIGHT - BUTTON_HEIGHT) / 2);
    _title->addChild(_button);
    _listeners.emplace_back(
        _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onButton(); }));
    // Keeps the button hidden until the first data arrives.
    blank();
}

void WarAllianceItem::setIndex(int value) {
    engine::JOpenListItem::setIndex(value);
    // Indices count from 0 and slots from 1, so index 0 shows "1". The field does not exist before
    // `initUI`.
    if (_number) _number->setText(std::to_string(value + 1));
}

void WarAllianceItem::setData(const std::any& value) {
    // Removes what the row's former data left. The occupied branch below relies on this to have
    // the button and cover hidden.
    blank();
    engine::JOpenListItem::setData(value);
    // Data of another type than `std::string` counts as a slot without a march.
    const auto* id = std::any_cast<std::string>(&value);
    auto march = id ? marchOf(_kind, *id) : nullptr;
    _slot = slotState(_kind, uint32_t(index() + 1), march != nullptr, slotCount);
    auto rally = WarMassData::getInstance().getVo(idRally.toString());
    if (_slot == Slot::Occupied) {
        _owner->setText(march->sUserName +
                        TypeTexts::word(_kind == 0 ? "warRoom.warRoom7" : "warRoom.warRoom3") +
                        std::to_string(march->nParam3));
        _state->setText(TypeTexts::word(_kind == 0 ? "warRoom.warRoom1" : "warRoom.warRoom4"));
        return;
    }
    const char* label = _kind == 1            ? "warRoom.warRoom2"
                        : _slot == Slot::Free ? "warRoom.warRoom5"
                                              : "warRoom.warRoom6";
    _button->setText(TypeTexts::word(label));
    // The name follows the slot's state, so the button can be found by what a tap will do.
    _button->setName(_slot == Slot::Locked ? UNLOCK_BUTTON : JOIN_BUTTON);
    _button->setVisible(true);
    // A rally missing from the store counts as state 0, neither gathering nor marching.
    _button->setEnabled(buttonEnabled(_kind, _slot, rally ? rally->nState : 0));
    _cover->setVisible(_slot == Slot::Locked);
}

// The null checks let this run before `initUI` has built the parts.
void WarAllianceItem::blank() {
    _slot = Slot::Free;
    if (_owner) _owner->setText("");
    if (_state) _state->setText("");
    if (_button) _button->setVisible(false);
    if (_cover) _cover->setVisible(false);
}

void WarAllianceItem::clear() {
    blank();
    engine::JOpenListItem::clear();
}

// Acts on the state the last `setData` settled; an occupied slot does nothing.
void WarAllianceItem::onButton() {
    if (_slot == Slot::Locked)
        unlockSlot();
    else if (_slot == Slot::Free)
        joinRally(_kind);
}

void WarAllianceItem::dispose() {
    // The listener captures `this`, so it is dropped before the button and the base are torn down.
    _listeners.clear();
    _button.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
