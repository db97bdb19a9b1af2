/*
 * Turns march messages into route lines and keeps them in step with the marches. The lines
 * themselves live in StepMovie, keyed by the march id as text, and this layer adds, changes and
 * removes them there. Messages arrive through the registered interfaces, and follow events and
 * kingdom switches through the event bus. Each update() hands StepMovie the visible map rectangle
 * to draw in.
 */
#include "game/module/map/country/view/CountryMarchLayer.h"

#include "engine/core/Pools.h"
#include "engine/isolib/IsoCamera.h"
#include "engine/isolib/IsoMap.h"
#include "engine/isolib/IsoUtils.h"
#include "engine/isolib/IsoView.h"
#include "game/data/CountryData.h"
#include "game/data/datas/march/MarchInfoData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/country/logic/CountryMarchLogic.h"
#include "game/module/map/country/view/StepMovie.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

// A march in this state has no line: addMarch() ignores it and updateMarch() removes the line it
// had.
constexpr uint32_t STAYING = 3;

// Marches of other kingdoms are left out, since their cells would be drawn on the wrong map.
bool onView(const MapMarchDataReceiveVo& vo) {
    return vo.nServerGroup == CountryData::getInstance().curServerGroup;
}

}  // namespace

// The listeners capture `this`, so dispose() has to drop them together with the registration.
CountryMarchLayer::CountryMarchLayer(const std::shared_ptr<engine::IsoMap>& map) : _map(map) {
    _registration = InterFaceRegistration(this);
    if (auto bus = engine::Pools::eventDispatcher) {
        _listeners.push_back(bus->addEventListener(CountryMarchEvent::SHOW_FOLLOW_STEP,
                                                   [this](rt::Event&) { onShowFollow(); }));
        _listeners.push_back(bus->addEventListener(CountryMarchEvent::HIDE_FOLLOW_STEP,
                                                   [this](rt::Event& e) { onHideFollow(e); }));
        _listeners.push_back(
            bus->addEventListener(CountryBuildEvent::CLEAR_LAY_DATA, [this](rt::Event&) { clearCountry(); }));
    }
}

// Needs a live map; both callers test map() before they get here.
rt::Point CountryMarchLayer::cellCentre(uint32_t x, uint32_t y) const {
    const auto onMap = map();
    const rt::Point at = engine::IsoUtils::isoToScreen2({double(x), double(y)}, onMap->tileHeight());
    return {at.x + onMap->tileWidth() / 2.0, at.y + onMap->tileHeight() / 2.0};
}

void CountryMarchLayer::addMarch(const MapMarchDataReceiveVo& vo) {
    if (!map() || !onView(vo) || vo.cMarchState == STAYING) return;
    const CountryMarchLogic& rules = CountryMarchLogic::getInstance();
    if (!rules.isShowMarchLine(vo)) return;
    const std::string id = vo.i64MarchID.toString();
    // A march already drawn keeps its line as it is. Changes to it come through updateMarch().
    if (StepMovie::getStepMovieVoById(id)) {
        rt::traceFoldedf("march add same vo:{}", id);
        return;
    }
    StepMovie::addLine(id, vo.i64OwnerID.toString(), cellCentre(vo.sSourcePosX, vo.sSourcePosY),
                       cellCentre(vo.sTargetPosX, vo.sTargetPosY),
                       CountryMarchLogic::getMarchLineSpeed(vo.nSpeed), rules.getMarchLineColor(vo));
}

void CountryMarchLayer::updateMarch(const MapMarchDataReceiveVo& vo) {
    if (!map() || !onView(vo)) return;
    const CountryMarchLogic& rules = CountryMarchLogic::getInstance();
    if (!rules.isShowMarchLine(vo)) return;
    const std::string id = vo.i64MarchID.toString();
    auto line = StepMovie::getStepMovieVoById(id);
    // An update does not create a line; that is left to addMarch().
    if (!line) {
        rt::traceDebugf("march update for a march line not drawn: {}", id);
        return;
    }
    if (vo.cMarchState == STAYING) {
        StepMovie::removeLine(id);
        return;
    }
    // The changes are made on a copy, which updateLine() then takes over as a whole.
    StepMovieVo changed = *line;
    changed.color = rules.getMarchLineColor(vo);
    changed.speed = CountryMarchLogic::getMarchLineSpeed(vo.nSpeed);
    changed.starPoint = cellCentre(vo.sSourcePosX, vo.sSourcePosY);
    changed.endPoint = cellCentre(vo.sTargetPosX, vo.sTargetPosY);
    StepMovie::updateLine(changed);
}

// The id is enough here, so neither the map nor the kingdom is checked.
void CountryMarchLayer::disappareMarch(const MapMarchDisappareReceiveVo& vo) {
    StepMovie::removeLine(vo.i64MarchID.toString());
}

// Goes through addMarch(), so the kingdom, state and rule checks hold for a followed march too,
// and a line already drawn is not doubled.
void CountryMarchLayer::onShowFollow() {
    const std::string& id = CountryData::getInstance().followMarchId;
    if (id.empty()) return;
    if (auto march = MarchInfoData::getInstance().getVobyI64March(id)) addMarch(*march);
}

void CountryMarchLayer::onHideFollow(rt::Event& e) {
    const std::string* id = e.dataAs<std::string>();
    if (!id || id->empty()) return;
    auto march = MarchInfoData::getInstance().getVobyI64March(*id);
    // The line stays if the rules show this march even without the follow.
    if (!march || CountryMarchLogic::getInstance().isShowMarchLine(*march)) return;
    StepMovie::removeLine(*id);
}

// With a camera of 1000 by 600 at 5000, 3000 and a zoom of 0.5, the width is 1000 / 0.5 - 10 =
// 1990 and the height 1190, so the rectangle starts at 4005, 2405. Without a map or camera it is
// empty.
rt::Rectangle CountryMarchLayer::viewRect() const {
    const auto onMap = map();
    if (!onMap || !onMap->camera()) return {};
    const engine::IsoCamera& camera = *onMap->camera();
    // The scene is zoomed by its own scale: the screen shows more map when zoomed out.
    double zoom = 1;
    // Multiplies the scales from this layer up to and including the IsoView. Scales above the view
    // are left out.
    for (const rt::DisplayObject* node = this; node; node = node->parent()) {
        zoom *= node->scaleX();
        if (dynamic_cast<const engine::IsoView*>(node)) break;
    }
    // Written as a negation so that NaN is caught along with zero and negative scales, which would
    // spoil the divisions below.
    if (!(zoom > 0)) zoom = 1;
    const double width = camera.width() / zoom - VIEW_INSET, height = camera.height() / zoom - VIEW_INSET;
    return {camera.x() - width / 2, camera.y() - height / 2, width, height};
}

void CountryMarchLayer::update() {
    StepMovie::update(*this, viewRect());
}

void CountryMarchLayer::clearCountry() {
    StepMovie::disposeAll();
}

// StepMovie's store is static, so this empties it as a whole. The listeners and the registration
// go before the base, so no message reaches a layer already taken down.
void CountryMarchLayer::dispose() {
    StepMovie::disposeAll();
    _listeners.clear();
    _registration.reset();
    BaseSpriteWith::dispose();
}

}  // namespace game
