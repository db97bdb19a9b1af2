/*
 * Draws the city's buildings as pooled CityBuild sprites, takes taps on them and moves the camera
 * to a building for the tutorial and for tasks. Records go through drawRecord to addSprite or, for
 * the wall, to buildWall; _slots finds a sprite by slot, with the gate standing for the wall,
 * while _wall holds all the wall's pieces. A tap passes from onTouch to openBuild, which opens the
 * panel after a delay. Pointing goes through pointTo and moveCamera, and pointEnded finishes it.
 * dispose cancels the delayed call and the tweens, whose callbacks use the layer.
 */
#include "game/module/map/city/view/CityBuildLayer.h"

#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JMovieClip.h"
#include "engine/tween/QvTween.h"
#include "game/common/ViewManager.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/BuildBuildingMediator.h"
#include "game/module/map/city/view/CityMap.h"
#include "game/module/map/city/view/CityPlots.h"
#include "game/module/map/city/view/CitySceneAssets.h"
#include "game/module/map/civilian/CivilianManager.h"
#include "game/module/map/pools/CityPools.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/app/Log.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/Stage.h"
#include "runtime/input/PinchZoomGesture.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

constexpr uint32_t CITY_HALL_SLOT = 1;
constexpr uint32_t WALL_SLOT = 54;
// Offsets of the pointer's target and frame.
constexpr double CITY_HALL_POINTER_X = 250;
constexpr double CITY_HALL_STEP_X = 200;
constexpr double ARROW_INSET_X = 30, ARROW_INSET_Y = 20;
constexpr const char* ARROW_CITY_HALL = "8";
constexpr const char* ARROW_BUILDING = "2";
// Slots the opening steps of the tutorial point at.
constexpr uint32_t FIRST_FARM_SLOT = 30;

void dispatch(const std::string& type, std::any data = {}) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

// Types that get no sprite when the scene is built.
bool unshown(uint32_t type) {
    return type == BuildType::CEMETERY || type == BuildType::ALTAR || type == BuildType::PRISON;
}

std::string idText(const BuildDataVo& record) {
    return record.id == UInt64() ? "" : record.id.toString();
}

// Moves the scene's camera through its clamping setters.
class CameraTarget : public rt::ITweenTarget {
public:
    explicit CameraTarget(std::weak_ptr<engine::IsoCamera> camera) : _camera(std::move(camera)) {}
    bool getTweenProperty(std::string_view name, double& value) const override {
        // The weak pointer doesn't keep the camera alive; once it is gone, both methods answer
        // false, as they do for names other than x and y.
        auto camera = _camera.lock();
        if (!camera || (name != "x" && name != "y")) return false;
        value = name == "x" ? camera->x() : camera->y();
        return true;
    }
    bool setTweenProperty(std::string_view name, double value) override {
        auto camera = _camera.lock();
        if (!camera || (name != "x" && name != "y")) return false;
        if (name == "x")
            camera->setX(value);
        else
            camera->setY(value);
        return true;
    }

private:
    std::weak_ptr<engine::IsoCamera> _camera;
};

}  // namespace

void CityBuildLayer::initialize() {
    if (_built) return;
    _built = true;
    _touchListener = addEventListener(rt::TouchEvent::TOUCH,
                                      [this](rt::Event& e) { onTouch(static_cast<rt::TouchEvent&>(e)); });
    listen(EventType::CITY_BUILD_UPDATE_INFO, [this](rt::Event& e) {
        if (const uint32_t* index = e.dataAs<uint32_t>())
            updateSlot(*index);
        else
            rt::traceError("city: \"cityBuildUpdateInfo\" without a slot is ignored");
    });
    listen(EventType::CITY_BUILD_RESET, [this](rt::Event&) { reset(); });
    listen(EventType::SHOW_TASK_BUILD, [this](rt::Event& e) { taskPointer(e.data()); });
    CivilianManager& walkers = CivilianManager::getInstace();
    // shared_from_this needs a shared_ptr that already owns the layer, so initialize can't be
    // called from a constructor.
    walkers.setLayer(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
    walkers.init();
    buildSprites();
    NoobManager::getInstance().add(this);
}

CityBuild* CityBuildLayer::spriteOf(uint32_t index) const {
    auto it = _slots.find(index);
    return it == _slots.end() ? nullptr : it->second.get();
}

void CityBuildLayer::buildSprites() {
    std::vector<BuildDataVo>* list = CitySceneAssets::records();
    if (!list) {
        rt::traceError("city: no building records to draw");
        return;
    }
    for (const BuildDataVo& record : *list) drawRecord(record);
}

// The order of the checks matters: slots outside the layout and records that aren't drawn leave
// before the configuration is looked up, and the wall is split off only when it has a row to name
// its pieces. A building without a row still gets a sprite, so that later updates can find the
// slot.
void CityBuildLayer::drawRecord(const BuildDataVo& record) {
    if (!CityPlots::inLayout(record.index)) {
        rt::traceErrorf("city: slot {} (type {}) is not in the city layout; not drawn", record.index,
                        record.type);
        return;
    }
    if (!CityPlots::drawn(record)) return;
    auto row = CityLogic::getBuildLevelData(record.type, record.level);
    if (row && unshown(row->type)) return;
    if (row && record.type == BuildType::WALL) {
        buildWall(record, *row);
        return;
    }
    if (!row)
        rt::traceErrorf("city: slot {}: building type {} level {} has no configuration row; drawn empty",
                        record.index, record.type, record.level);
    addSprite(record, row.get());
}

// The pool may hand back a used sprite, so fields are overwritten even where the new value is
// empty or zero: wallName is cleared, and preLevel falls to 0 without a row. A new per-building
// field needs a line here too, or it could keep the previous building's value.
void CityBuildLayer::addSprite(const BuildDataVo& record, const BuildUplevCfgVo* row) {
    std::shared_ptr<CityBuild> sprite = CityBuildPool::getDisplay();
    if (row)
        sprite->setPicture(CitySceneAssets::texture(row->icon));
    else
        sprite->removeAll();  // a recycled sprite must not keep another building's picture
    sprite->idBuild = idText(record);
    addChild(sprite);
    sprite->index = record.index;
    sprite->setName("citySlot" + std::to_string(record.index));  // for the desktop's control input
    sprite->type = record.type;
    sprite->wallName.clear();
    sprite->preLevel = row ? row->prebuildlev1 : 0;
    sprite->level = record.level;
    sprite->setX(record.x);
    sprite->setY(record.y);
    if (row) sprite->setPictureOffset(CitySceneAssets::offsetX(*row), CitySceneAssets::offsetY(*row));
    auto common = CityLogic::getBuildStaticData(record.type);
    sprite->canBuild = common ? common->canbuild : 0;
    sprite->setStatus(record.status);
    sprite->defaultType = record.defaultType;
    _slots[record.index] = sprite;
}

// Builds the wall from the layout: the first wallData node with a child named after the row's icon
// supplies the items, each with a picture and a place of its own. Clearing _wall here only empties
// the list, so pieces on display must first go through clearWall, as updateRecord does.
void CityBuildLayer::buildWall(const BuildDataVo& record, const BuildUplevCfgVo& row) {
    _wall.clear();
    pugi::xml_node group;
    if (CityData::cityDataFull)
        for (pugi::xml_node wall : CityData::cityDataFull->wallData)
            if ((group = wall.child(row.icon.c_str()))) break;
    if (!group || !group.child("item")) {
        rt::traceErrorf("city: the layout has no wall pieces \"{}\"; the wall is not drawn", row.icon);
        return;
    }
    uint32_t ordinal = 0;
    for (pugi::xml_node item : group.children("item")) {
        std::shared_ptr<CityBuild> piece = CityBuildPool::getDisplay();
        piece->removeAll();
        piece->setPicture(CitySceneAssets::texture(item.attribute("icon").value()));
        piece->idBuild = idText(record);
        addChild(piece);
        // All pieces carry the wall's slot number, so a tap on one opens the same building and
        // updateRecord finds the wall by whichever piece comes first.
        piece->index = record.index;
        piece->setName("");  // a recycled building sprite keeps no slot name
        piece->defaultType = record.defaultType;
        piece->type = record.type;
        piece->level = 0;  // never locked
        piece->setX(item.attribute("x").as_int());
        piece->setY(item.attribute("y").as_int());
        piece->wallName = std::to_string(ordinal++);
        piece->setPictureOffset(CitySceneAssets::offsetX(row), CitySceneAssets::offsetY(row));
        piece->setStatus(record.status);
        _wall.push_back(piece);
        // The gate alone stands for the wall in _slots, so spriteOf returns the gate for this
        // slot. It is held in _wall as well.
        if (item.attribute("isgate").as_uint() == 1) _slots[WALL_SLOT] = piece;
    }
}

// Returns the pieces to the pool. The gate is in both _wall and _slots, so its slot entry is
// erased without a second putDisplay, which would offer the same sprite twice.
void CityBuildLayer::clearWall() {
    for (const auto& piece : _wall) {
        piece->removeFromParent();
        CityBuildPool::putDisplay(piece);
    }
    _wall.clear();
    auto gate = _slots.find(WALL_SLOT);
    if (gate != _slots.end() && gate->second->isWall()) _slots.erase(gate);
}

void CityBuildLayer::updateSlot(uint32_t index) {
    std::vector<BuildDataVo>* list = CitySceneAssets::records();
    if (!list) {
        rt::traceError("city: a slot update without building records");
        return;
    }
    for (const BuildDataVo& record : *list)
        if (record.index == index) updateRecord(record);
    // The locks of the first slots follow the city hall's level.
    if (index == CITY_HALL_SLOT)
        for (uint32_t slot : {2u, 3u, 4u}) updateSlot(slot);
    dispatch(EventType::CITY_UPDATE_FLAG);
}

// Brings a slot in line with its record: a missing sprite is drawn, a building that should no
// longer be drawn is removed, the wall is rebuilt, and another building has its sprite changed in
// place.
void CityBuildLayer::updateRecord(const BuildDataVo& record) {
    CityBuild* sprite = nullptr;
    for (const auto& child : children()) {
        auto* build = dynamic_cast<CityBuild*>(child.get());
        if (build && build->index == record.index) {
            sprite = build;
            break;
        }
    }
    if (!sprite) {
        // A building the server has just sent for a slot that held none.
        drawRecord(record);
        return;
    }
    if (!CityPlots::drawn(record)) {
        removeSlot(record.index);
        return;
    }
    sprite->idBuild = idText(record);
    auto row = CityLogic::getBuildLevelData(record.type, record.level);
    // The row's icon selects the set of pieces, so the old ones all go before the new are placed.
    // After clearWall the sprite belongs to the pool and must not be used here.
    if (sprite->isWall()) {
        clearWall();
        if (row)
            buildWall(record, *row);
        else
            rt::traceErrorf("city: the wall at level {} has no configuration row", record.level);
        return;
    }
    if (row) {
        sprite->setPicture(CitySceneAssets::texture(row->icon));
    } else {
        rt::traceErrorf("city: slot {}: building type {} level {} has no configuration row; drawn empty",
                        record.index, record.type, record.level);
        sprite->removeAll();
    }
    sprite->type = record.type;
    sprite->level = record.level;
    sprite->setStatus(record.status);
    if (row) sprite->setPictureOffset(CitySceneAssets::offsetX(*row), CitySceneAssets::offsetY(*row));
}

// Slots are collected first and removed afterwards, because removeSlot takes sprites out of the
// children being walked.
void CityBuildLayer::reset() {
    std::vector<uint32_t> emptied;
    for (const auto& child : children()) {
        auto* sprite = dynamic_cast<CityBuild*>(child.get());
        if (!sprite || sprite->type == BuildType::FORTRESS) continue;
        // Besides the city hall only the plots stay: the next city's stream brings its own buildings.
        if (!CityPlots::isPlot(sprite->defaultType)) {
            emptied.push_back(sprite->index);
            continue;
        }
        if (auto row = CityLogic::getBuildLevelData(sprite->defaultType, 1))
            sprite->setPicture(CitySceneAssets::texture(row->icon));
        sprite->type = sprite->defaultType;
    }
    for (uint32_t index : emptied) removeSlot(index);
}

void CityBuildLayer::removeSlot(uint32_t index) {
    if (!_wall.empty() && _wall.front()->index == index) clearWall();
    auto slot = _slots.find(index);
    if (slot == _slots.end()) return;
    slot->second->removeFromParent();
    CityBuildPool::putDisplay(slot->second);
    _slots.erase(slot);
}

// Turns touches into taps. Only touches on a building's own picture count; BEGAN stores the start
// and ENDED takes it back out, so a release without a stored start does nothing. A release
// DRAG_TOLERANCE or more away from the start is a drag: for a move of 3 by 4 the distance compared
// is 5.
void CityBuildLayer::onTouch(const rt::TouchEvent& event) {
    const rt::Touch* touch = event.getTouch(this);
    if (!touch) return;
    rt::DisplayObject* target = touch->target();
    if (!target || dynamic_cast<engine::JMovieClip*>(target)) return;  // walkers take their own taps
    auto* sprite = dynamic_cast<CityBuild*>(target->parent());
    if (!sprite || !sprite->ownsPicture(target)) return;
    const rt::Point at{touch->globalX(), touch->globalY()};
    if (touch->phase() == rt::TouchPhase::BEGAN) {
        _touchStart = at;
        return;
    }
    if (touch->phase() != rt::TouchPhase::ENDED) return;
    std::optional<rt::Point> start = std::exchange(_touchStart, std::nullopt);
    if (rt::PinchZoomGesture::isPinching() || !start) return;
    if (std::hypot(at.x - start->x, at.y - start->y) >= DRAG_TOLERANCE) return;
    if (rt::DisplayObject* space = stage()) {
        rt::Rectangle bounds = getBounds(space);
        if (at.x < bounds.left() || at.x > bounds.right() || at.y < bounds.top() || at.y > bounds.bottom())
            return;
    }
    openBuild(*sprite);
}

// Opens the building's panel a moment after the shine starts; _tapPending blocks further taps
// until the delayed call has run. A locked building shows a warning with its preLevel instead:
// with preLevel 5, {0} in the text becomes 5.
void CityBuildLayer::openBuild(CityBuild& sprite) {
    if (_tapPending || NoobData::cheakNoPanel()) return;
    if (sprite.isWall()) {
        for (const auto& piece : _wall) engine::QvTween::shine(piece);
    } else {
        engine::QvTween::shine(std::static_pointer_cast<rt::DisplayObject>(sprite.shared_from_this()));
    }
    _tapPending = true;
    if (sprite.isLock()) {
        _tapPending = false;
        std::string text = TypeTexts::word("buildLock");
        if (size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(sprite.preLevel));
        engine::JAlert::show(TypeTexts::word("alert.title.warning"), BuildType::getName(sprite.type) + text,
                             engine::JAlert::OK);
        return;
    }
    // The slot is read now: a wall piece may be rebuilt before the panel opens.
    const uint32_t type = sprite.type, index = sprite.index;
    std::shared_ptr<rt::Juggler> juggler = CitySceneAssets::juggler();
    if (!juggler) {
        _tapPending = false;
        CityLogic::showBuildUi(type, index);
        NoobManager::getInstance().finishStep(noobId());
        return;
    }
    std::weak_ptr<int> life = _life;
    _openCall = juggler->delayCall(
        [this, life, type, index] {
            if (life.expired()) return;
            _openCall.reset();
            _tapPending = false;
            CityLogic::showBuildUi(type, index);
            NoobManager::getInstance().finishStep(noobId());
        },
        OPEN_DELAY_S);
}

// Maps the step index to the id of the group it falls in, by upper limits: 5 gives step_8, 150
// gives step_201 and anything above 201 gives step_801.
std::string CityBuildLayer::noobId() const {
    const uint32_t index = NoobData::index;
    if (index <= 3) return "step_3";
    if (index <= 8) return "step_8";
    if (index <= 101) return "step_101";
    if (index <= 201) return "step_201";
    return "step_801";
}

// Shows where the player must tap for the current tutorial step, read from NoobData::index and not
// from the argument. Steps 3 and 8 go to fixed slots; the others go through pointTo.
// NoobData::moveCamera is true and the mask is up while the camera travels, so a new path through
// here must set both back at its end.
bool CityBuildLayer::startStep(const std::string&) {
    const uint32_t step = NoobData::index;
    if (step == 3 || step == 8) {
        CityBuild* sprite = spriteOf(step == 3 ? FIRST_FARM_SLOT : CITY_HALL_SLOT);
        if (!sprite) return true;  // nothing to point at: the step waits for its action
        std::weak_ptr<CityBuild> target = std::static_pointer_cast<CityBuild>(sprite->shared_from_this());
        NoobData::moveCamera = true;
        if (step == 8) {
            _scene.setScaleX(1);
            _scene.setScaleY(1);
        }
        NoobView::showMask(true);
        // The building may be gone by the time the camera arrives; the lock and the mask are
        // lifted even then, and only the arrow is left out.
        auto done = [this, target] {
            NoobData::moveCamera = false;
            NoobView::showMask(false);
            if (auto shown = target.lock()) NoobView::showArrowRect(stageBounds(*shown));
        };
        if (step == 8) {
            moveCamera({sprite->x() + CITY_HALL_STEP_X, sprite->y()}, 1, done);
            return true;
        }
        // Two stages of one second each: the camera reaches the farm, then the scene grows to 1.5.
        // done runs after the second, so that the arrow is placed by the final bounds.
        moveCamera({sprite->x(), sprite->y()}, 1, [this, done] {
            std::shared_ptr<rt::Juggler> juggler = CitySceneAssets::juggler();
            if (!juggler) return done();
            auto scene = std::static_pointer_cast<rt::DisplayObject>(_scene.shared_from_this());
            auto zoom = juggler->tween(scene, 1, {{"scaleX", 1.5}, {"scaleY", 1.5}});
            zoom->setOnComplete(done);
            _tweens.push_back(zoom);
        });
        return true;
    }
    if (CountryData::getInstance().countrying) dispatch(EventType::CHANGE_SCREEN_2_COUNTRY);
    NoobData::moveCamera = true;
    const uint32_t type = step == 801   ? BuildType::MINE_MILL
                          : step == 201 ? BuildType::STUDY_SCHOOL
                                        : BuildType::BARRACKS;
    pointTo(type, PointerEnd::Tutorial, step == 801);
    return true;
}

void CityBuildLayer::doStep() {
    const uint32_t step = NoobData::index;
    CityBuild* sprite = nullptr;
    if (step == 3 || step == 8) {
        sprite = spriteOf(step == 3 ? FIRST_FARM_SLOT : CITY_HALL_SLOT);
    } else {
        // The first barracks in slot order.
        for (const auto& [index, build] : _slots)
            if (build->type == BuildType::BARRACKS) {
                sprite = build.get();
                break;
            }
    }
    if (sprite) openBuild(*sprite);
}

// Ties keep the first one met, because the comparison is strict. Of levels 3, 5 and 5, a search
// for the highest returns the first 5 and one for the lowest returns the 3.
CityBuild* CityBuildLayer::spriteOfType(uint32_t type, bool lowest) const {
    CityBuild* found = nullptr;
    for (const auto& [index, sprite] : _slots) {
        if (sprite->type != type) continue;
        if (!found || (lowest ? sprite->level < found->level : sprite->level > found->level))
            found = sprite.get();
    }
    return found;
}

// Closes panels, raises the mask and sends the camera to a building of the type; pointEnded runs
// on arrival. When the type isn't found, a task call returns without touching mask or panels.
void CityBuildLayer::pointTo(uint32_t type, PointerEnd end, bool lowest) {
    CityBuild* sprite = spriteOfType(type, lowest);
    if (!sprite) {
        // Nothing to move to: the tutorial's lock on taps must not stay behind.
        if (end == PointerEnd::Tutorial) {
            NoobData::moveCamera = false;
            NoobView::showMask(false);
        }
        return;
    }
    dispatch(ViewManager::REMOVE_ALL_PANEL);
    NoobView::showMask(true);
    rt::Point to{sprite->x() + (sprite->index == CITY_HALL_SLOT ? CITY_HALL_POINTER_X : 0), sprite->y()};
    const auto& camera = _scene.camera();
    // Time grows with distance: an offset of 300 by 400 is 500 units and takes 500 / POINTER_SPEED
    // seconds. Without a camera the distance is 0.
    const double distance = camera ? std::hypot(to.x - camera->x(), to.y - camera->y()) : 0;
    std::weak_ptr<CityBuild> target = std::static_pointer_cast<CityBuild>(sprite->shared_from_this());
    moveCamera(to, distance / POINTER_SPEED, [this, target, end] {
        if (auto shown = target.lock()) pointEnded(*shown, end);
    });
}

void CityBuildLayer::pointEnded(CityBuild& sprite, PointerEnd end) {
    NoobView::showMask(false);
    rt::Rectangle bounds = stageBounds(sprite);
    if (end == PointerEnd::Tutorial) {
        NoobData::moveCamera = false;
        NoobView::showArrowRect(bounds);
        return;
    }
    // Shrinks the frame equally on both sides: bounds of width 200 at x 100 become width 140 at x
    // 130, with the same centre. Vertically, 20 comes off the top and the bottom.
    rt::Rectangle arrow{bounds.x + ARROW_INSET_X, bounds.y + ARROW_INSET_Y, bounds.width - 2 * ARROW_INSET_X,
                        bounds.height - 2 * ARROW_INSET_Y};
    NoobView::showArrow(arrow,
                        std::string(sprite.index == CITY_HALL_SLOT ? ARROW_CITY_HALL : ARROW_BUILDING));
    // Where the pointer stands, so that a driver can follow it as a finger would.
    rt::tracef("the city points at slot {} at {} {} {} {}", sprite.index, bounds.x, bounds.y, bounds.width,
               bounds.height);
    watchNextTouch();
}

// Listens on the stage and not on this layer, so that a touch elsewhere hides the arrow too. A
// touch that begins or moves off the buildings also clears SHINE, while one on a building leaves
// it. The watch is given up when a touch ends.
void CityBuildLayer::watchNextTouch() {
    rt::Stage* onStage = stage();
    if (!onStage) return;
    _stageWatch = onStage->addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) {
        const rt::Touch* touch = static_cast<rt::TouchEvent&>(e).getTouch(nullptr);
        if (!touch) return;
        if (touch->phase() == rt::TouchPhase::BEGAN) NoobView::hideArrowRect();
        rt::DisplayObject* target = touch->target();
        auto* sprite = target ? dynamic_cast<CityBuild*>(target->parent()) : nullptr;
        const bool onBuilding = sprite && sprite->ownsPicture(target);
        if (!onBuilding &&
            (touch->phase() == rt::TouchPhase::BEGAN || touch->phase() == rt::TouchPhase::MOVED))
            BuildBuildingMediator::SHINE = 0;
        if (touch->phase() == rt::TouchPhase::ENDED) _stageWatch.reset();
    });
}

// Accepts either a task row or a bare building type. wanted is the building asked for and target
// is where the pointer goes: the building itself or a blank plot of the kind it stands on.
// any_cast needs the exact type, so a plain int lands in the error branch.
void CityBuildLayer::taskPointer(const std::any& data) {
    uint32_t wanted = 0, target = 0;
    auto plotOf = [](uint32_t type) {
        auto common = CityLogic::getBuildStaticData(type);
        return common && common->postype == 1 ? BuildType::CITY_INSIDE_BLANK : BuildType::CITY_OUTSIDE_BLANK;
    };
    if (const auto* row = std::any_cast<std::shared_ptr<const taskVo>>(&data)) {
        if (!*row || (*row)->headCityBtn()) return;  // the HUD's own pointer
        const taskVo& task = **row;
        // The first match wins, and other tasks name the building in condition1. A negative
        // condition1 is raised to 0 before it becomes unsigned; otherwise -1 would turn into
        // 4294967295.
        wanted = task.targettype == 6 && task.condition1 == 10 ? BuildType::TRIED_CAMP
                 : task.targettype == 3                        ? BuildType::STUDY_SCHOOL
                 : task.targettype == 4                        ? BuildType::BARRACKS
                                                               : uint32_t(std::max(task.condition1, 0));
        // With condition3 at 2 the pointer goes to a plot even if such a building stands; at 1 an
        // owned building is enough.
        target = task.condition3 > 1 || !CityLogic::isHaveBuild(wanted) ? plotOf(wanted) : wanted;
    } else if (const auto* type = std::any_cast<uint32_t>(&data)) {
        wanted = *type;
        if (!CityLogic::getBuildStaticData(wanted)) return;
        target = CityLogic::isHaveBuild(wanted) ? wanted : plotOf(wanted);
    } else {
        rt::traceError("city: \"show_task_build\" without a task or a building type is ignored");
        return;
    }
    pointTo(target, PointerEnd::Task, false);
    BuildBuildingMediator::SHINE = wanted;
}

// Moves the camera and calls the given function on arrival. Without a juggler or camera there is
// no tween and the function runs before this method returns, so callers must have their state
// ready before calling.
void CityBuildLayer::moveCamera(const rt::Point& to, double seconds, std::function<void()> then) {
    const auto& camera = _scene.camera();
    std::shared_ptr<rt::Juggler> juggler = CitySceneAssets::juggler();
    if (!camera || !juggler) {
        if (camera) camera->setCameraPosition(to.x, to.y);
        then();
        return;
    }
    if (!_cameraTarget) _cameraTarget = std::make_shared<CameraTarget>(camera);
    // A newer move replaces the running one; two tweens on one target would both write x and y.
    juggler->removeTweens(_cameraTarget.get());
    std::erase_if(_tweens, [](const auto& t) { return t->isComplete() || !t->target(); });
    auto tween = juggler->tween(_cameraTarget, seconds, {{"x", to.x}, {"y", to.y}});
    tween->setOnComplete(std::move(then));
    _tweens.push_back(tween);
}

rt::Rectangle CityBuildLayer::stageBounds(const CityBuild& sprite) const {
    if (rt::DisplayObject* space = sprite.stage()) return sprite.getBounds(space);
    return sprite.getBounds(sprite.root());
}

// removeTweens works by target, so the camera and the scene lose all their tweens in this juggler,
// not just those started here.
void CityBuildLayer::cancelMoves() {
    if (std::shared_ptr<rt::Juggler> juggler = CitySceneAssets::juggler()) {
        if (_cameraTarget) juggler->removeTweens(_cameraTarget.get());
        for (const auto& tween : _tweens)
            if (auto target = tween->target()) juggler->removeTweens(target.get());
    }
    _tweens.clear();
}

// The delayed call and the tweens are cancelled before the sprites are let go, because their
// callbacks use this layer. The base class comes last, after the touch listeners are gone and the
// tutorial and walker managers have been told.
void CityBuildLayer::dispose() {
    _life.reset();
    if (_openCall) _openCall->cancel();
    _openCall.reset();
    cancelMoves();
    _stageWatch.reset();
    _touchListener.reset();
    NoobManager::getInstance().remove(this);
    CivilianManager::getInstace().dispose();
    _slots.clear();
    _wall.clear();
    CityLayerBase::dispose();
}

}  // namespace game
