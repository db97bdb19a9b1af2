/*
 * Draws and moves a single army figure, with its circle and name label, in the coordinates of its
 * parent layer. The owner sets the target, the step and the march id, then calls update() once a
 * frame; that call moves the figure, asks for the camera when the march is followed, and settles
 * visibility. The scene event places the label, and a finished touch starts following the march.
 * Disposal drops the listeners and children before the base class cleans up.
 */
#include "game/module/map/country/view/CountryArmy.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JMovieClip.h"
#include "engine/display/JTextField.h"
#include "engine/isolib/IsoUtils.h"
#include "game/configs/database/vo/ModeCfgVo.h"
#include "game/data/CountryData.h"
#include "game/data/MyStaticData.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/country/logic/CountryMarchLogic.h"
#include "game/module/map/country/logic/CountryRenderLogic.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Image.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

constexpr uint32_t WHITE = 0xFFFFFF;
// The map's tile height, for the cell under an army.
constexpr uint32_t TILE_HEIGHT = 128;

}  // namespace

CountryArmy::CountryArmy(const std::optional<std::string>& url, uint32_t mode,
                         const std::optional<std::string>& action, int dir, double fps)
    : ModeBody(url, mode, action, dir, fps) {}

CountryArmy::~CountryArmy() = default;

void CountryArmy::initialize() {
    if (auto maps = engine::Pools::isoAssetsManager) {
        // Without an assets manager or this texture the army simply has no circle; later code
        // checks the pointer before using it.
        if (auto texture = maps->getTexture(CIRCLE)) {
            _circle = std::make_shared<rt::Image>(texture);
            // The pivot at the image's middle centres the circle on the army's own point.
            _circle->setPivotX(_circle->width() / 2);
            _circle->setPivotY(_circle->height() / 2);
            _circle->setTouchable(false);
            addChild(_circle);
        }
    }
    _name = std::make_shared<engine::JTextField>(LABEL_WIDTH, LABEL_HEIGHT, "", WHITE);
    _name->setTouchable(false);
    addChild(_name);
    // The returned listener handles are kept in _listeners; dispose() ends the listening by
    // clearing it.
    _listeners.push_back(addEventListener(SCEEN_ACTIVATE, [this](rt::Event& e) { onSceenActivate(e); }));
    _listeners.push_back(addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) { onTouch(e); }));
}

// Does nothing before initialize() or after dispose(), when there is no label.
void CountryArmy::setUserName(const std::string& name) {
    if (_name) _name->setText(name);
}

// Takes effect at once; after stay(false) the next update() may hide the army again if it is off
// the screen.
void CountryArmy::stay(bool flag) {
    _staying = flag;
    setVisible(!flag);
}

void CountryArmy::update() {
    // Returning here while staying also keeps the screen test at the end from showing the army
    // again.
    if (_staying || !mPlaying || !mBody) return;
    // Each axis stops on the target: the last frame's step may be longer than what is left.
    if (vx >= 0 && x() < targetStagePos.x) setX(std::min(x() + vx, targetStagePos.x));
    // At x 103 with vx -8 and target 100, max(95, 100) gives 100; the next frame x is no longer
    // beyond the target, so it rests.
    if (vx < 0 && x() > targetStagePos.x) setX(std::max(x() + vx, targetStagePos.x));
    if (vy >= 0 && y() < targetStagePos.y) setY(std::min(y() + vy, targetStagePos.y));
    if (vy < 0 && y() > targetStagePos.y) setY(std::max(y() + vy, targetStagePos.y));
    if (CountryData::getInstance().followMarchId == id64March) {
        // The camera looks a little below the army, so that it stands above the follow pop-up.
        const double lift = CountryRenderLogic::followLift(engine::StageConstants::stageHeight);
        const rt::DisplayObject* layer = parent();
        // The global distance between two points one unit apart is the layer's vertical scale. A
        // lift of 60 at scale 0.5 becomes 120 layer units; with no parent or no scale the lift is
        // left out.
        const double scale = layer ? layer->localToGlobal({0, 1}).y - layer->localToGlobal({0, 0}).y : 0;
        const double below = scale > 0 ? lift / scale : 0;
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(CountryMarchEvent::GOTO_STAGE_POS, false, rt::Point{x(), y() + below});
        // The event's handlers may have disposed of this army, so nothing more of it may be
        // touched.
        if (isDisposed()) return;
    }
    const double width = engine::StageConstants::stageWidth, height = engine::StageConstants::stageHeight;
    if (!parent() || width <= 0 || height <= 0) return;
    const rt::Point screen = localToGlobal({0, 0});
    // Only the army's own point is tested, edges included; a hidden army keeps moving and shows
    // again when it comes back.
    setVisible(screen.x >= 0 && screen.x <= width && screen.y >= 0 && screen.y <= height);
}

void CountryArmy::onSceenActivate(rt::Event& e) {
    const std::string* sceen = e.dataAs<std::string>();
    if (!sceen) return;
    playScene(*sceen);
    std::shared_ptr<const ModeCfgVo> row = mModeCfg;
    // The fallback key is mode times 100 plus direction: mode 12 facing 3 looks up row 1203.
    if (!row)
        if (auto data = MyStaticData::current()) row = data->mode.get(int64_t{mMode} * 100 + mDir);
    if (row && _name) {
        // Centres the label and sets its lower edge at the model's height: with tall 100 and a
        // label 48 high, y is -148.
        _name->setX(-_name->width() / 2);
        _name->setY(-double(row->tall) - _name->height());
    }
    // Moves the name to the top of the child order so that the figure and circle do not cover it.
    if (_name && _name->parent() == this) setChildIndex(_name.get(), numChildren() - 1);
}

void CountryArmy::onTouch(rt::Event& e) {
    auto* touch = dynamic_cast<rt::TouchEvent*>(&e);
    if (!touch || !touch->getTouch(this, rt::TouchPhase::ENDED)) return;
    // "-1" is the id's initial value, meaning no march has been assigned yet.
    if (id64March == "-1") return;
    const rt::Point cell = engine::IsoUtils::screenToIso2({x(), y()}, TILE_HEIGHT);
    // Returns before stopPropagation(), so a tap on an army over a king tower still travels on to
    // other listeners.
    if (cell.x >= 0 && cell.y >= 0 && CountryData::isKingTower(uint32_t(cell.x), uint32_t(cell.y))) return;
    e.stopPropagation();
    // While any march is followed, the tap is used up here but does not switch to this one.
    if (!CountryData::getInstance().followMarchId.empty()) return;
    CountryMarchLogic::getInstance().followMarchByID64(id64March);
}

void CountryArmy::dispose() {
    // Dropped first, so that no event reaches a half-dismantled army; the reset pointers below
    // make a repeated call skip these parts.
    _listeners.clear();
    if (_name) {
        removeChild(_name.get());
        _name->dispose();
        _name.reset();
    }
    if (_circle) {
        removeChild(_circle.get());
        _circle->dispose();
        _circle.reset();
    }
    ModeBody::dispose();
}

}  // namespace game
