/*
 * Builds a list row once and refills it from a type id when the list hands it data. setData looks
 * up the type's static row and its level 1 row for the texts and the picture. The static SHINE of
 * the mediator is shared by the rows: the row whose type matches it takes it and glows, and clear
 * gives it back when a glowing row is recycled. A tap on a filled row opens the build panel at
 * level 1 and finishes the tutorial step.
 */
#include "game/module/city/panel/BuildBuildingItem.h"

#include <algorithm>
#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/BuildCommonCfgVo.h"
#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/customUI/unit/BuildUnit.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/BuildAndUplevMaditor.h"
#include "game/module/city/panel/BuildBuildingMediator.h"
#include "game/module/city/panel/PanelTexts.h"
#include "game/module/noob/logic/NoobManager.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/app/Log.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {
namespace {

constexpr double PICTURE_X = 20;
constexpr double TEXT_X = 150;
constexpr double NAME_SIZE = 24;
constexpr double DES_SIZE = 16;
constexpr double CONDITION_SIZE = 14;
constexpr double GLOW_MARGIN = 30;
constexpr double GLOW_TIME = 0.5;

}  // namespace

BuildBuildingItem::BuildBuildingItem() = default;

void BuildBuildingItem::initUI() {
    engine::JOpenListItem::initUI();
    const bool wide = engine::GameConfig::WIDTH_HEIGHT_RATIO == "43";
    _bg = engine::SkinAssets::image(wide ? "img_ItemBg43" : "img_ItemBg");
    _title->addChild(_bg);
    // The background image sets the row's size. The texts get what is left to the right of TEXT_X
    // less a margin of 20, so an image 600 wide gives them 430.
    const double width = _bg->width(), height = _bg->height();
    _unit = std::make_shared<BuildUnit>();
    _unit->setX(PICTURE_X);
    _unit->setTouchable(false);
    _title->addChild(_unit);
    const double textWidth = std::max(1.0, width - TEXT_X - 20);
    _name = std::make_shared<engine::JTextField>(textWidth, 32, "", 0xFFE27A, true);
    _name->setFontSize(NAME_SIZE);
    _name->setHAlign(rt::HAlign::Left);
    _name->setX(TEXT_X);
    _name->setY(10);
    _title->addChild(_name);
    _des = std::make_shared<engine::JTextField>(textWidth, 24, "", 0xFFFFFF);
    _des->setFontSize(DES_SIZE);
    _des->setHAlign(rt::HAlign::Left);
    _des->setVAlign(rt::VAlign::Top);
    _des->setAutoSize(rt::AutoSize::Vertical);
    _des->setX(TEXT_X);
    _des->setY(46);
    _title->addChild(_des);
    _condition = std::make_shared<engine::JTextField>(textWidth, 22, "", 0xFF0000);
    _condition->setFontSize(CONDITION_SIZE);
    _condition->setHAlign(rt::HAlign::Left);
    _condition->setX(TEXT_X);
    _condition->setY(height - 30);
    _title->addChild(_condition);
    for (const auto& part :
         {rt::DisplayObjectPtr(_name), rt::DisplayObjectPtr(_des), rt::DisplayObjectPtr(_condition)})
        part->setTouchable(false);
}

// Read from the background image, so it is 0 before initUI and after dispose.
double BuildBuildingItem::getWidth() const {
    return _bg ? _bg->width() : 0;
}

double BuildBuildingItem::getHeight() const {
    return _bg ? _bg->height() : 0;
}

// Reads the level 1 row of the type and joins the unmet prerequisites with a space. The result is
// empty when the row is missing or when nothing is unmet.
std::string BuildBuildingItem::conditionOf(uint32_t type) {
    auto row = CityLogic::getBuildLevelData(type, 1);
    if (!row) return "";
    std::string line;
    for (const auto& [preType, preLevel] : {std::pair{row->prebuildtype1, row->prebuildlev1},
                                            std::pair{row->prebuildtype2, row->prebuildlev2}}) {
        // Type 0 marks an unused prerequisite slot. With slots (5, 3) and (0, 0), only building 5
        // at level 3 is tested, and it gives a text only while the city lacks it.
        if (preType == 0 || CityLogic::isHaveBuild(preType, preLevel)) continue;
        if (!line.empty()) line += " ";
        line += fillTemplate(TypeTexts::word("cityLevelOpen"),
                             {std::to_string(preLevel), BuildType::getName(preType)});
    }
    return line;
}

void BuildBuildingItem::setData(const std::any& value) {
    // The pointer form of any_cast gives null for a foreign payload instead of throwing, which
    // leads to the empty row below.
    const auto* type = std::any_cast<uint32_t>(&value);
    auto common = type ? CityLogic::getBuildStaticData(*type) : nullptr;
    // A building type without its row shows an empty row that opens nothing.
    if (!common || !_bg) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _type = *type;
    _unit->setVisible(true);
    setName("buildChoice" + std::to_string(_type));  // for the desktop's control input
    auto row = CityLogic::getBuildLevelData(_type, 1);
    const auto& map = engine::Pools::isoAssetsManager;
    if (row && map && map->getTexture(row->icon)) {
        _unit->changeIcon(_type, 1);
        if (_unit->getWidth() > 0) {
            // The picture is scaled evenly to a width of 110: one 220 wide gets 0.5. A width of 0
            // is skipped, as it would divide by zero.
            const double scale = PICTURE_WIDTH / _unit->getWidth();
            _unit->setScaleX(scale);
            _unit->setScaleY(scale);
        }
    }
    // Centres the scaled picture vertically; one taller than the row starts at 0 instead of above
    // it.
    _unit->setY(std::max(0.0, (getHeight() - _unit->getHeight() * _unit->scaleY()) / 2));
    _name->setText(TypeTexts::dbName(common->name));
    _des->setText(TypeTexts::dbName(common->des));
    _condition->setText(conditionOf(_type));
    // SHINE is taken back to 0 before the glow starts, so one request lights one row. The test for
    // 0 keeps "no target" from counting as a type.
    if (BuildBuildingMediator::SHINE != 0 && BuildBuildingMediator::SHINE == _type) {
        BuildBuildingMediator::SHINE = 0;
        setEffect("s9_light2");
        start();
    }
}

// Makes the glow and its tween but does not run them; start does that. While a glow exists the
// call returns at once, so a different name has no effect.
void BuildBuildingItem::setEffect(const std::string& s9Name) {
    if (_glow || !_bg) return;
    _glow = engine::SkinAssets::s9(s9Name, getWidth() + GLOW_MARGIN, getHeight() + GLOW_MARGIN);
    // The margin is the total growth: the glow is 30 larger than the row and moved by -15, which
    // leaves 15 on each side.
    _glow->setX(-GLOW_MARGIN / 2);
    _glow->setY(-GLOW_MARGIN / 2);
    _glow->setAlpha(0);
    _glow->setTouchable(false);
    _title->addChild(_glow);
    _glowTween = std::make_shared<rt::Tween>(_glow, GLOW_TIME);
    _glowTween->fadeTo(1).setReverse(true).setRepeatCount(0);
}

void BuildBuildingItem::start() {
    if (!_glowTween) return;
    _glow->setVisible(true);
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->add(_glowTween);
    // Which row the list points the player at, so that a driver can follow it as a finger would.
    rt::tracef("the building list shines {}", name());
}

// Takes the tween off the juggler and hides the glow but keeps both, so start can run them again.
// Without a glow it does nothing, which lets clear and dispose call it freely.
void BuildBuildingItem::stop() {
    if (!_glowTween) return;
    _glow->setVisible(false);
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(_glowTween);
}

void BuildBuildingItem::clear() {
    const bool glowing = _glow != nullptr;
    stop();
    // The type goes back only if no newer target waits in SHINE. When the glowing row of type 7 is
    // recycled, SHINE turns from 0 to 7, and the next row filled with 7 glows. This has to come
    // before _type is zeroed below.
    if (glowing && BuildBuildingMediator::SHINE == 0) {
        BuildBuildingMediator::SHINE = _type;
        _glow->removeFromParent(true);
        _glow.reset();
        _glowTween.reset();
    }
    setName("");
    _type = 0;
    if (_bg) {
        _unit->setVisible(false);
        for (const auto& text : {_name, _des, _condition}) text->setText("");
    }
    engine::JOpenListItem::clear();
}

// An empty row has type 0 and ignores the tap. The tutorial's doStep comes through here as well,
// so a real tap and a simulated one finish the step alike.
void BuildBuildingItem::onClick() {
    if (_type == 0) return;
    auto panel = engine::Mediator::create<BuildAndUplevMaditor>();
    panel->setBuildingType(_type);
    panel->setBuildingLevel(1);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
    NoobManager::getInstance().finishStep("step_4");
}

void BuildBuildingItem::dispose() {
    // Has to run while the glow and the tween still exist, since it takes the tween off the
    // juggler.
    stop();
    BuildBuildingMediator::SHINE = 0;
    _glowTween.reset();
    _glow.reset();
    if (_unit) _unit->dispose();
    _unit.reset();
    _bg.reset();
    _name.reset();
    _des.reset();
    _condition.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
