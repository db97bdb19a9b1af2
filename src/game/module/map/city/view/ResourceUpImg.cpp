/*
 * Shows a production gauge built from a clip and a resource picture, registered with
 * ResourceUpManager under the building's id. It starts hidden; show picks the fill frame and
 * reveals it, hide empties it, and a tap launches the flights, hides it and runs the callback. A
 * shared pointer must own the object before initialize and still own it at dispose, because both
 * call shared_from_this.
 */
#include "game/module/map/city/view/ResourceUpImg.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "game/common/HudHooks.h"
#include "game/common/ResourceUpManager.h"
#include "game/common/ResourceUpVo.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/ResourceType.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/utils/TouchUtils.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/Image.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

constexpr const char* CLIP = "mc_Resource";
constexpr const char* DAY_LOGIN_ALERT = "DayLoginAlertRender";
constexpr uint32_t HARVEST_STEP = 900;
constexpr int FLIGHTS = 8;

}  // namespace

ResourceUpImg::ResourceUpImg(const UInt64& id, uint32_t type) : _id(id), _type(type) {
    const auto& pack = engine::Pools::swfAssetsManager;
    if (pack && pack->hasElement(CLIP)) {
        _clip = pack->createMovieClip(CLIP);
        // The clip serves as a gauge: it stays stopped, and show and hide choose its frame.
        _clip->setLoop(false);
        _clip->stop();
        addChild(_clip);
    }
    const std::string picture = ResourceType::getNameByType(resourceOf(type), false);
    // Building types with code 0 get no picture, whatever name the lookup returns for them.
    if (pack && resourceOf(type) != 0 && pack->hasElement(picture)) {
        _image = pack->createImage(picture);
        _image->setX(5);
        _image->setY(10);
        addChild(_image);
    }
    setVisible(false);
    // The manager receives a raw pointer, so the entry has to go before the object does; the
    // destructor removes it even when dispose was not called.
    ResourceUpManager::getInstance().add(idBuild(), this);
}

ResourceUpImg::~ResourceUpImg() {
    ResourceUpManager::getInstance().remove(idBuild(), this);
}

uint32_t ResourceUpImg::resourceOf(uint32_t buildType) {
    switch (buildType) {
        case BuildType::MANOR:
            return 1;
        case BuildType::FARM:
            return 4;
        case BuildType::WOOD_MILL:
            return 3;
        case BuildType::STONE_MILL:
            return 2;
        case BuildType::MINE_MILL:
            return 5;
        default:
            return 0;
    }
}

int ResourceUpImg::fillOf(uint32_t currentValue, uint32_t maxValue, const std::string& mode) {
    if (mode == FULL) return FULL_FRAME;
    // An empty store size would divide by zero below; the lowest fill is shown instead.
    if (maxValue == 0) return 1;
    // Tenths of the store, exactly: 15 of 100 fills to 1.
    const uint64_t tenths = uint64_t(currentValue) * 10 / maxValue;
    // The product is taken in 64 bits so that large amounts cannot overflow. The clamp lifts 5 of
    // 100, which is 0 tenths, to 1 and holds 250 of 100, which is 25, at 10.
    return int(std::clamp<uint64_t>(tenths, 1, FULL_FRAME));
}

void ResourceUpImg::initialize() {
    engine::BaseSprite::initialize();
    // The listener keeps a weak pointer, since a strong one would let the bubble's own listener
    // keep it alive. The raw this is used only after the expiry check.
    std::weak_ptr<rt::DisplayObject> self = std::static_pointer_cast<rt::DisplayObject>(shared_from_this());
    TouchUtils::addEventListener(
        "triggered",
        [this, self](rt::Event& e) {
            // The pointer form of any_cast gives null for data of another type instead of
            // throwing.
            const auto* tap = std::any_cast<TouchUtils::TapData>(&e.data());
            if (tap && !self.expired()) onClick(tap->touch);
        },
        self.lock());
}

void ResourceUpImg::show(const ResourceUpVo& record, const std::string& mode) {
    mCurrentValue = record.currentValue();
    setVisible(true);
    // The fill keeps its value even if the clip is shorter: with 8 frames, a fill of 10 stands at
    // frame 7, the last one counted from 0.
    _fill = fillOf(record.currentValue(), record.maxValue, mode);
    // The bubble stands at its fill: the clip's frames 0 to the fill are the filling.
    if (_clip && _clip->numFrames() > 0) _clip->setCurrentFrame(std::min(_fill, _clip->numFrames() - 1));
    // The step is sent when a bubble shows with no such alert open and isInNoob false; setting
    // rclCmpl first keeps later bubbles from sending it again.
    if (!engine::JAlert::getAlertById(DAY_LOGIN_ALERT) && !NoobData::isInNoob && !NoobData::rclCmpl) {
        NoobData::rclCmpl = true;
        NoobNetLogic::setNoobStep(HARVEST_STEP);
    }
}

void ResourceUpImg::hide() {
    setVisible(false);
    _fill = 0;
    if (_clip && _clip->numFrames() > 0) _clip->setCurrentFrame(0);
}

void ResourceUpImg::onClick(const rt::Touch& touch) {
    const uint32_t code = resourceOf(_type);
    // The flights end at the resource's counter on the top bar, each pulsing
    // it as it lands; without a top bar, at the stage's top middle.
    rt::Point target;
    if (auto counter = HudHooks::pointByType(code)) {
        target = *counter;
    } else if (const rt::Stage* onStage = stage()) {
        target.x = onStage->stageWidth() / 2;
    }
    HintView::showResource(code, {touch.globalX(), touch.globalY(), target.x, target.y, double(FLIGHTS)},
                           [](uint32_t landed) { HudHooks::tweenIcon(landed); });
    hide();
    // The callback is moved out before it runs, so it fires once per setCallBack and may set a
    // successor that is not erased afterwards.
    if (auto callBack = std::exchange(_callBack, nullptr)) callBack();
}

void ResourceUpImg::dispose() {
    ResourceUpManager::getInstance().remove(idBuild(), this);
    TouchUtils::removeEventListener("triggered", {},
                                    std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    if (_clip) _clip->dispose();
    if (_image) _image->dispose();
    _clip.reset();
    _image.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
