/*
 * Shows a rebel army and leads from it to the send-troops panel. showRender() reads the map
 * object, builds the content with the attack button disabled and then asks for the player's rebel
 * progress; updateRebelArmy() unlocks the button or explains the level limit. The energy need sits
 * in the shared RebelArmyData and is checked only when the attack is pressed. Alongside this the
 * pop-over takes part in the tutorial, whose position is the shared NoobData::index.
 */
#include "game/module/map/country/view/buildUI/RebelArmyRender.h"

#include "engine/core/Pools.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/Mediator.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/MonstorCfgVo.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/MapMarchType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/march/MarchWithVo.h"
#include "game/module/item/view/EnergyItems.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/data/RebelArmyData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/RebelArmy.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "game/module/map/country/view/buildUI/MonsterDrops.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/net/manager/SendActionManager.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

constexpr double PAD = 24, PICTURE = 150, BUTTON_WIDTH = 220, BUTTON_HEIGHT = 64;
constexpr uint32_t DARK = 0x49200C, WARN = 0xFF0000;

std::string word(std::string_view key) {
    return TypeTexts::word(key);
}

void dispatch(const std::string& type) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type);
}

}  // namespace

RebelArmyRender::RebelArmyRender() : SuspendRender(WIDTH, HEIGHT) {
    _suspendId = ID;
    _registration = InterFaceRegistration(this);
}

// Repeats the removal from dispose() for an object destroyed without it, so that the tutorial
// manager keeps no pointer to a dead view.
RebelArmyRender::~RebelArmyRender() {
    NoobManager::getInstance().remove(this);
}

void RebelArmyRender::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    const engine::RenderParams* params = engine::RenderParams::from(data);
    if (!params) return;
    _mapDataId = params->text("mapDataId");
    // Without a point the member stays empty, and onAttack() then closes the pop-over without
    // opening the troops panel.
    if (const auto* point = params->as<rt::Point>("point")) _point = *point;
    std::shared_ptr<MapBuildReceiveVo> rebel = MapInfoData::getInstance().getVoById64(_mapDataId);
    // Without the object only the background shows.
    if (!rebel) return;
    std::shared_ptr<const MonstorCfgVo> row = rebel->rebelArmyVo();
    // Without its row the energy need is left to the server.
    RebelArmyData::getInstance().needEnergy = row ? row->attack : 0;
    _level = rebel->sLev;
    _drops = MonsterDrops::list(row);
    // The address must be set before build(), which loads the icon from it; the level and drops
    // are read there too.
    _picture = row ? row->catalog + "/" + std::to_string(row->icon) + ".img" : "bust/0.img";
    build(row ? TypeTexts::dbName(row->name) : std::string(),
          row ? TypeTexts::dbName(row->des) : std::string());

    // Sent only after build(): updateRebelArmy() ignores an answer while there is no attack
    // button.
    RebelArmySendVo request;
    SendActionManager::getInstance().sendMsgVo(request);
    finishNoobStep();
    NoobManager::getInstance().add(this);
}

// Lays the content out from top to bottom with a running y. The caption stands at 24 + 150 + 16 =
// 190, the frame at 226, the cells at 236, the tip at 346 and the button at 382, so it ends at 446
// within the height of 520. A change to one step moves everything below it.
void RebelArmyRender::build(const std::string& name, const std::string& des) {
    _image = engine::JUnit::create<engine::JIcon>();
    _image->setUrl(_picture);
    _image->setX(PAD);
    _image->setY(PAD);
    _image->setTouchable(false);
    addChild(_image);
    // The text column starts right of the picture at 190 and is 540 - 190 - 24 = 326 wide.
    const double textX = PAD + PICTURE + 16, textWidth = WIDTH - textX - PAD;
    _title = std::make_shared<TitleRed>(name + word("Z_LV") + std::to_string(_level), textWidth, textWidth);
    _title->setX(textX);
    _title->setY(PAD);
    _title->setTouchable(false);
    addChild(_title);
    _des = std::make_shared<engine::JTextField>(textWidth, PICTURE - 50, des, DARK);
    _des->setHAlign(rt::HAlign::Left);
    _des->setVAlign(rt::VAlign::Top);
    _des->setFontSize(18);
    _des->setX(textX);
    _des->setY(PAD + 54);
    addChild(_des);
    double y = PAD + PICTURE + 16;
    auto caption = std::make_shared<engine::JTextField>(WIDTH - 2 * PAD, 30, word("tempWord405"), DARK);
    caption->setHAlign(rt::HAlign::Left);
    caption->setX(PAD);
    caption->setY(y);
    addChild(caption);
    y += 36;
    if (auto frame = engine::SkinAssets::s9("s9_FrameRect", WIDTH - 2 * PAD, 110)) {
        frame->setX(PAD);
        frame->setY(y);
        addChild(frame);
    }
    // Passing the id makes the cells open their item's dialog over this pop-over.
    MonsterDrops::build(*this, PAD, y + 10, WIDTH - 2 * PAD, _drops, ID);
    y += 120;
    _tip = std::make_shared<engine::JTextField>(WIDTH - 2 * PAD, 30, "", WARN);
    _tip->setX(PAD);
    _tip->setY(y);
    addChild(_tip);
    y += 36;
    _attackBtn = std::make_shared<OperationButton>(word("checkPoint.attack"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _attackBtn->changeSkin("skin", engine::SkinAssets::s9(RedButton::SKIN, BUTTON_WIDTH, BUTTON_HEIGHT));
    _attackBtn->setX((WIDTH - BUTTON_WIDTH) / 2);
    _attackBtn->setY(y);
    // Stays off until the progress is known, so no attack can start before the level check.
    _attackBtn->setEnabled(false);
    addChild(_attackBtn);
    _listeners.emplace_back(_attackBtn->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) {
        // Only the first press after startStep() moves the tutorial on. The index changes before
        // onAttack(), so finishNoobStep() there no longer sees step 505 and does not finish it as
        // well.
        if (_pressArmed) {
            _pressArmed = false;
            NoobData::index = NOOB_PRESSED;
        }
        onAttack();
    }));
}

void RebelArmyRender::updateRebelArmy() {
    if (!_attackBtn) return;
    // With level 4 as the progress, 5 is allowed: an army of level 5 enables the button, one of
    // level 6 leaves it off and puts 5 into the tip.
    const uint32_t allowed = RebelArmyData::getInstance().getNowLevel() + 1;
    if (_level <= allowed) {
        _attackBtn->setEnabled(true);
        return;
    }
    std::string tip = word("tempWord406");
    if (size_t at = tip.find("{0}"); at != std::string::npos) tip.replace(at, 3, std::to_string(allowed));
    _tip->setText(tip);
}

void RebelArmyRender::onAttack() {
    if (_point) {
        // Too little energy only warns: the pop-over stays open and the tutorial step is not
        // finished. A need of 0, as set without a config row, passes this check.
        if (RebelArmyData::getInstance().needEnergy > EnergyItems::currentEnergy()) {
            EnergyItems::energyWarn("chooseMilitary.tipsDes3");
            return;
        }
        auto march = std::make_shared<MarchWithVo>();
        // The target is stored in the shared CountryData before the panel is created and
        // announced.
        march->marchType = MapMarchType::MARCH_TYPE_REBEL_ARMY;
        march->pos = *_point;
        CountryData::getInstance().mMarch = march;
        auto panel = engine::Mediator::create<ChooseArmyOutMediator>();
        panel->setSType(REBEL_MODE);
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                                   std::static_pointer_cast<engine::Mediator>(panel));
    }
    close();
    finishNoobStep();
}

void RebelArmyRender::finishNoobStep() const {
    // Only the tutorial's rebel step ends here: another step stays for its own view.
    if (NoobData::index == NOOB_STEP) NoobManager::getInstance().finishStep(NoobData::stepName(NOOB_STEP));
}

// Offers step 505 while the tutorial has not gone past it; from 506 on the name is empty.
std::string RebelArmyRender::noobId() const {
    return NoobData::index <= NOOB_STEP ? NoobData::stepName(NOOB_STEP) : std::string();
}

bool RebelArmyRender::startStep(const std::string& style) {
    // An arrow needs the button's bounds on the stage, so the step is not taken before both exist.
    if (!stage() || !_attackBtn) return false;
    dispatch(EventType::CHECKPOINT_GRIDE_RETURN);
    // With the attack locked the player could not follow the arrow, so the tutorial skips to step
    // 510. The end is announced and finished only once, guarded by the shared outCmpl flag, but
    // the step counts as started either way.
    if (!_attackBtn->enabled()) {
        NoobData::index = NOOB_PASSED;
        if (!NoobData::outCmpl) {
            dispatch(CountryBuildEvent::NOOB_END_PASS_MAP_BUILD);
            NoobData::outCmpl = true;
            NoobManager::getInstance().finishStep(NoobData::stepName(NOOB_PASSED));
        }
        return true;
    }
    NoobView::showArrowRect(_attackBtn->getBounds(stage()), style);
    _pressArmed = true;
    return true;
}

// May be called again without effect. The registration and the listeners go before the base class
// is disposed, because both lead back to this object.
void RebelArmyRender::dispose() {
    if (isDisposed()) return;
    NoobManager::getInstance().remove(this);
    _registration.reset();
    _listeners.clear();
    SuspendRender::dispose();
}

}  // namespace game
