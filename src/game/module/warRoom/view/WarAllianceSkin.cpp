/*
 * Builds the rally window and keeps it in step with the data stores. `initialize` lays out the
 * header and the slot list, shows the rally, starts its countdown and requests its marches. From
 * then on `updateWarInfo` refills the slots from the march store, while `updateWarRoom` refreshes
 * the header and requests the marches again. The rally is looked up by id each time and not held,
 * so each path has to cope with its absence.
 */
#include "game/module/warRoom/view/WarAllianceSkin.h"

#include <algorithm>
#include <any>

#include "engine/core/Pools.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/CountryData.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/datas/march/MarchWarRoomData.h"
#include "game/data/datas/march/WarMassData.h"
#include "game/data/type/ItemSortType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/warRoom/view/RallyCountdown.h"
#include "game/module/warRoom/view/WarAllianceItem.h"
#include "runtime/geom/Point.h"

namespace game {

namespace {

constexpr double PAD = 10;
// The buttons end at PAD + 120 + BUTTON_HEIGHT = 186, so the list starts 4 below them. Change it
// together with the offsets in `initialize`.
constexpr double HEADER_HEIGHT = 190;
constexpr double BAR_HEIGHT = 28;
constexpr double CAPTION_WIDTH = 160;
constexpr double BUTTON_HEIGHT = 56;
constexpr uint32_t WHITE = 0xFFFFFF;
// Army attack and defence boosts.
constexpr uint32_t ATTACK_BOOST = 2125;
constexpr uint32_t DEFENCE_BOOST = 2126;

std::shared_ptr<engine::JTextField> text(double w, double h, double size) {
    auto field = std::make_shared<engine::JTextField>(std::max(1.0, w), h, "", WHITE);
    field->setFontSize(size);
    field->setTouchable(false);
    return field;
}

// Without a shared dispatcher the event is dropped.
void dispatch(const std::string& type, std::any data = {}) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

}  // namespace

// Only stores the values; the widgets are made in `initialize`, so the update methods check for
// them.
WarAllianceSkin::WarAllianceSkin(std::string rallyId, uint32_t kind)
    : _rallyId(std::move(rallyId)), _kind(kind) {}

void WarAllianceSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = std::max(1.0, double(containerViewWidth()));
    centreContainer();
    _titleLine = text(width, 36, 24);
    _titleLine->setY(PAD);
    _count = text(width, 32, 22);
    _count->setY(PAD + 40);
    _caption = text(CAPTION_WIDTH, BAR_HEIGHT, 20);
    _caption->setHAlign(rt::HAlign::Left);
    _caption->setX(PAD);
    _caption->setY(PAD + 80);
    _caption->setText(TypeTexts::word("warRoom.warRoom9"));
    // In a window 600 wide the bar is 600 - 160 - 30 = 410 wide and starts at 180, ending one PAD
    // before the edge.
    _bar = std::make_shared<ProgressTime>(std::max(1.0, width - CAPTION_WIDTH - 3 * PAD), BAR_HEIGHT);
    _bar->setX(CAPTION_WIDTH + 2 * PAD);
    _bar->setY(PAD + 80);
    for (const auto& part : {_titleLine, _count, _caption}) _container->addChild(part);
    _container->addChild(_bar);
    // The two buttons sit on either side of the middle with 20 between them. At width 600 they
    // take the full 220; at 400 they shrink to 180, leaving a margin of 10 at each side.
    const double buttonWidth = std::min(220.0, width / 2 - 2 * PAD);
    _inspire =
        std::make_shared<GreenButton>(TypeTexts::word("warRoom.warRoom10"), buttonWidth, BUTTON_HEIGHT);
    _inspire->setName(INSPIRE_BUTTON);
    _inspire->setX(width / 2 - buttonWidth - PAD);
    _inspire->setY(PAD + 120);
    _container->addChild(_inspire);
    _listeners.emplace_back(
        _inspire->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onInspire(); }));
    _goto = std::make_shared<GreenButton>(TypeTexts::word("warRoom.warRoom11"), buttonWidth, BUTTON_HEIGHT);
    _goto->setName(GOTO_BUTTON);
    _goto->setX(width / 2 + PAD);
    _goto->setY(PAD + 120);
    // Decided once, when the window is built.
    _goto->setVisible(CountryData::getInstance().countrying);
    _container->addChild(_goto);
    _listeners.emplace_back(
        _goto->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onGoto(); }));
    // Copied so that the row factory captures plain values and does not depend on this skin's
    // lifetime.
    const uint32_t kind = _kind;
    _list = std::make_shared<engine::JList>(
        width, std::max(1.0, double(containerViewHeight()) - HEADER_HEIGHT - PAD), [width, kind] {
            return std::static_pointer_cast<engine::JOpenListItem>(
                engine::JOpenListItem::create<WarAllianceItem>(width, kind));
        });
    _list->setGap(2);
    _list->setY(HEADER_HEIGHT);
    _container->addChild(_list);

    if (showRally("tempWord195")) {
        auto rally = WarMassData::getInstance().getVo(_rallyId);
        // Set before the countdown starts: for a gathering time already past, the callback runs at
        // once, and a later call here would overwrite its caption.
        _caption->setText(TypeTexts::word(_kind == 0 ? "warRoom.warRoom17" : "warRoom.warRoom18"));
        // Weak pointers, so a callback kept with the bar neither keeps the bar alive through
        // itself nor touches widgets that are gone.
        std::weak_ptr<engine::JTextField> caption = _caption;
        std::weak_ptr<ProgressTime> bar = _bar;
        RallyCountdown::start(*_bar, *rally, [caption, bar] {
            if (auto shown = caption.lock()) shown->setText(TypeTexts::word("warRoom.warRoom12"));
            if (auto shown = bar.lock())
                if (const auto& label = shown->textField()) label->setVisible(false);
        });
        queryMarches();
    }
    // Registered last, once the widgets that the updates write to exist.
    _registration = InterFaceRegistration(this);
}

// Returns false and changes nothing when the rally is not in the store. The middle key differs by
// caller: `initialize` and `updateWarRoom` pass different words.
bool WarAllianceSkin::showRally(const char* middleKey) {
    auto rally = WarMassData::getInstance().getVo(_rallyId);
    if (!rally) return false;
    _titleLine->setText(TypeTexts::word("warRoom.warRoom13") + rally->szAtkerName +
                        TypeTexts::word(middleKey) + rally->szDeferName);
    _count->setText(std::to_string(rally->nHadRallyArmyNum) + "/" + std::to_string(rally->nCanRallyArmyNum));
    // The rows read these two in `setData`, so rows already filled keep their look until
    // `updateWarInfo` sets their data again.
    WarAllianceItem::slotCount = rally->nSlotCount;
    WarAllianceItem::idRally = rally->idRally;
    return true;
}

// Attack asks by the rally's id; defence asks by the low half of the defender's id, the same value
// `joinRally` puts in a reinforcing march.
void WarAllianceSkin::queryMarches() {
    auto rally = WarMassData::getInstance().getVo(_rallyId);
    if (!rally) return;
    if (_kind == 0)
        CountryNetLogic::queryWarRoomMarch(rally->idRally);
    else
        CountryNetLogic::queryEmbassyMarch(rally->idDefer.low);
}

void WarAllianceSkin::updateWarInfo() {
    if (!_list) return;
    _slots = _kind == 0 ? MarchWarRoomData::getInstance().getArmyMarchList()
                        : MarchEmbassyData::getInstance().getArmyMarchList();
    // Pads with empty ids, which the rows show as free or locked slots: 3 marches give 3 ids and
    // 47 empty texts, while 60 marches stay 60.
    if (_slots.size() < MIN_SLOTS) _slots.resize(MIN_SLOTS);
    // Each row value holds a `std::string`, the type `WarAllianceItem::setData` casts to.
    std::vector<std::any> rows(_slots.begin(), _slots.end());
    _list->setDatas(std::move(rows));
}

void WarAllianceSkin::updateWarRoom() {
    if (!_titleLine) return;
    if (!showRally("tempWord194")) {
        // The title and count keep their last values. The flag is not set back, so `onGoto` does
        // nothing from here on.
        _rallyGone = true;
        return;
    }
    queryMarches();
}

// Opens the item panel for the army effect, with the boost chosen by the list kind.
void WarAllianceSkin::onInspire() {
    auto panel = engine::Mediator::create<UseItemMediator>(ItemSortType::EFFECT_ADD_AYMY,
                                                           _kind == 0 ? ATTACK_BOOST : DEFENCE_BOOST);
    dispatch(ViewManager::ADD_PANEL, std::static_pointer_cast<engine::Mediator>(panel));
}

void WarAllianceSkin::onGoto() {
    auto rally = _rallyGone ? nullptr : WarMassData::getInstance().getVo(_rallyId);
    if (!rally) return;
    // Attack goes to the attacker's position and defence to the defender's, the same points
    // `joinRally` sends troops to.
    const rt::Point pos = _kind == 0 ? rt::Point{double(rally->sAtkerPosX), double(rally->sAtkerPosY)}
                                     : rt::Point{double(rally->sDeferPosX), double(rally->sDeferPosY)};
    dispatch(CountryMarchEvent::GOTO_ISO_POS, pos);
    dispatch(ViewManager::REMOVE_ALL_PANEL);
}

void WarAllianceSkin::dispose() {
    // Ends the outside updates first, then the button callbacks that capture `this`, so neither
    // can reach a window that is half torn down.
    _registration.reset();
    _listeners.clear();
    if (_bar) _bar->stop();
    if (_list) _list->dispose();
    // A null list makes `updateWarInfo` return early.
    _list.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
