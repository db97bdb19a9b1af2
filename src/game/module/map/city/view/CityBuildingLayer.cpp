/*
 * Compares every building record with what is on show and starts or ends the work animation of the
 * slots that differ. A slot passes from idle to loading (_loading) to playing (_clips), and end()
 * takes it back from either state. Frames come through callbacks, so each one checks the life
 * token before it places anything. Each request for frames is matched by one removeMovieclip()
 * call, whether the frames were used or not.
 */
#include "game/module/map/city/view/CityBuildingLayer.h"

#include <algorithm>

#include "engine/loading/MovieClipManager.h"
#include "game/data/CityData.h"
#include "game/data/type/BuildStatusType.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/city/view/CitySceneAssets.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/Image.h"
#include "runtime/display/MovieClip.h"

namespace game {

namespace {

bool working(uint32_t status) {
    return status == 1 || status == 2 || status == 3;
}

// The pictures of the wall's scaffolding in the layout file.
std::vector<pugi::xml_node> wallScaffoldItems() {
    std::vector<pugi::xml_node> items;
    if (!CityData::cityDataFull) return items;
    for (pugi::xml_node wall : CityData::cityDataFull->wallData)
        for (pugi::xml_node item : wall.child("wallBuilding").children("item")) items.push_back(item);
    return items;
}

// Null when the texture is not there; the callers then leave that picture out and go on.
std::shared_ptr<rt::Image> picture(const std::string& name, double x, double y) {
    rt::TexturePtr texture = CitySceneAssets::texture(name);
    if (!texture) return nullptr;
    auto image = std::make_shared<rt::Image>(texture);
    image->setX(x);
    image->setY(y);
    image->setTouchable(false);
    return image;
}

}  // namespace

void CityBuildingLayer::initialize() {
    setTouchable(false);
    // The slot named by the event is not used. Going over all records costs little, since start()
    // and end() return early for slots already in the right state.
    listen(EventType::CITY_BUILD_UPDATE_INFO, [this](rt::Event&) { refresh(); });
    listen(EventType::CITY_BUILD_RESET, [this](rt::Event&) { refresh(); });
    refresh();
}

rt::MovieClip* CityBuildingLayer::constructionOf(uint32_t index) const {
    auto it = _clips.find(index);
    return it == _clips.end() ? nullptr : it->second.get();
}

rt::Image* CityBuildingLayer::scaffoldingOf(uint32_t index) const {
    auto it = _scaffolding.find(index);
    return it == _scaffolding.end() ? nullptr : it->second.get();
}

void CityBuildingLayer::refresh() {
    std::vector<BuildDataVo>* list = CitySceneAssets::records();
    if (!list) return;
    // By value: a burst that arrives at once may not see the list change under it.
    const std::vector<BuildDataVo> records = *list;
    for (const BuildDataVo& record : records) {
        if (working(record.status))
            start(record);
        else
            end(record);
    }
}

void CityBuildingLayer::start(const BuildDataVo& record) {
    const uint32_t index = record.index;
    // Keeps repeated refreshes from asking twice for a slot whose animation is loading or playing.
    if (_clips.count(index) || _loading.count(index)) return;
    // The number tells apart two requests for one slot. If work starts as request 1, ends, and
    // starts again as request 2 before any frames arrive, the frames of 1 find the number 2 in
    // _loading and are given back; those of 2 are placed.
    const uint64_t number = _nextRequest++;
    // Entered before the request is made: frames delivered at once would find no entry and be
    // given back.
    _loading[index] = number;
    const std::string path = CitySceneAssets::effectPath(CONSTRUCTION_EFFECT);
    std::weak_ptr<int> life = _life;
    engine::MovieClipManager::getMovieClipTextures(
        path, [this, life, record, number, path](const auto& frames, const std::any&) {
            auto loading = life.expired() ? _loading.end() : _loading.find(record.index);
            if (loading == _loading.end() || loading->second != number) {
                engine::MovieClipManager::removeMovieclip(path);  // the work ended meanwhile
                return;
            }
            // The slot leaves _loading here and enters _clips in constructionArrived(), so a
            // refresh between the two steps would see it as idle.
            _loading.erase(loading);
            constructionArrived(record, frames);
        });
}

void CityBuildingLayer::constructionArrived(const BuildDataVo& record,
                                            const std::vector<rt::TexturePtr>& frames) {
    // The record is the copy taken when the frames were requested. The scaffolding is added first
    // so that the animation is drawn over it.
    auto common = CityLogic::getBuildStaticData(record.type);
    if (record.type == BuildType::WALL) {
        for (pugi::xml_node item : wallScaffoldItems())
            if (auto image = picture(item.attribute("icon").value(), item.attribute("x").as_int(),
                                     item.attribute("y").as_int())) {
                addChild(image);
                _wallScaffolding.push_back(image);
            }
    } else if (common) {
        if (auto image = picture(common->buildIcon, double(record.x) + common->offsetsX,
                                 double(record.y) + common->offsetsY)) {
            addChild(image);
            _scaffolding[record.index] = image;
        }
    }
    // Without a row for the type the animation stands on the record's own point. With x = 400 and
    // an effect offset of 25 it stands at 425.
    const double x = double(record.x) + (common ? common->buildingEffectX : 0);
    const double y = double(record.y) + (common ? common->buildingEffectY : 0);
    // A clip that does not loop comes back as null and gets no entry here; placeClip() keeps it in
    // _bursts instead.
    if (auto clip = placeClip(frames, CONSTRUCTION_EFFECT, x, y)) _clips[record.index] = clip;
}

// Returns a looping clip for the caller to keep. A clip that plays once is held in _bursts until
// its "complete" event, and the result is null, as it is when nothing could be placed.
std::shared_ptr<rt::MovieClip> CityBuildingLayer::placeClip(const std::vector<rt::TexturePtr>& frames,
                                                            uint32_t effect, double x, double y) {
    std::shared_ptr<const EffectCfgVo> row = CitySceneAssets::effectRow(effect);
    if (!row || frames.empty()) {
        // Nothing will be shown, so the claim on the frames is given back at once.
        engine::MovieClipManager::removeMovieclip(CitySceneAssets::effectPath(effect));
        return nullptr;
    }
    std::vector<rt::TexturePtr> ordered = frames;
    // The burst plays its frames from last to first: 1, 2, 3 become 3, 2, 1. The reversal works on
    // a copy, as the incoming list is const.
    if (effect == FINISH_EFFECT) std::reverse(ordered.begin(), ordered.end());
    auto clip = CitySceneAssets::makeClip(ordered, *row);
    clip->setX(x);
    clip->setY(y);
    addChild(clip);
    if (auto juggler = CitySceneAssets::juggler()) juggler->add(clip);
    if (clip->loop()) return clip;
    // A clip that plays once leaves by itself.
    _bursts.push_back(clip);
    std::weak_ptr<int> life = _life;
    // The clip holds this listener, so a shared pointer captured here would make the clip keep
    // itself alive.
    std::weak_ptr<rt::MovieClip> weak = clip;
    clip->addEventListener("complete", [this, life, weak, effect](rt::Event&) {
        // The local share keeps the clip alive after it has left the juggler, its parent and
        // _bursts, until the delayed call disposes of it.
        auto done = weak.lock();
        if (life.expired() || !done) return;
        if (auto juggler = CitySceneAssets::juggler()) juggler->remove(done);
        done->removeFromParent();
        std::erase(_bursts, done);
        engine::MovieClipManager::removeMovieclip(CitySceneAssets::effectPath(effect));
        // Released after the clip's own dispatch is over.
        if (auto juggler = CitySceneAssets::juggler()) juggler->delayCall([done] { done->dispose(); }, 0);
    });
    return nullptr;
}

void CityBuildingLayer::end(const BuildDataVo& record) {
    // While the frames are loading there is neither a clip nor scaffolding to take away, and work
    // that ends at this point shows no burst.
    if (_loading.erase(record.index)) return;  // its frames will be given back on arrival
    auto it = _clips.find(record.index);
    // Idle slots leave here, which is why refresh() can call end() for every record that is not
    // being worked on.
    if (it == _clips.end()) return;
    std::shared_ptr<rt::MovieClip> clip = it->second;
    _clips.erase(it);
    if (auto juggler = CitySceneAssets::juggler()) juggler->remove(clip);
    clip->stop();
    clip->removeFromParent();
    clip->dispose();
    engine::MovieClipManager::removeMovieclip(CitySceneAssets::effectPath(CONSTRUCTION_EFFECT));
    removeScaffolding(record);
    // Work that ends from another former status, such as a demolition, leaves without a burst.
    if (record.oldStatus == BuildStatusType::BUILDING || record.oldStatus == BuildStatusType::UPLEVEL)
        burst(record);
}

void CityBuildingLayer::removeScaffolding(const BuildDataVo& record) {
    // The wall has many pictures for one record, so they are kept in a list of their own and not
    // by slot index.
    if (record.type == BuildType::WALL) {
        for (const auto& image : _wallScaffolding) image->removeFromParent(true);
        _wallScaffolding.clear();
        return;
    }
    auto it = _scaffolding.find(record.index);
    if (it == _scaffolding.end()) return;
    it->second->removeFromParent(true);
    _scaffolding.erase(it);
}

// The position is worked out now and carried by the callback. The request is not entered in
// _loading, so new work on the slot does not cancel it; only the end of the layer does.
void CityBuildingLayer::burst(const BuildDataVo& record) {
    auto common = CityLogic::getBuildStaticData(record.type);
    const double x = double(record.x) + (common ? common->upgradeEffectX : 0);
    const double y = double(record.y) + (common ? common->upgradeEffectY : 0);
    const std::string path = CitySceneAssets::effectPath(FINISH_EFFECT);
    std::weak_ptr<int> life = _life;
    engine::MovieClipManager::getMovieClipTextures(
        path, [this, life, path, x, y](const auto& frames, const std::any&) {
            if (life.expired()) {
                engine::MovieClipManager::removeMovieclip(path);
                return;
            }
            placeClip(frames, FINISH_EFFECT, x, y);
        });
}

void CityBuildingLayer::dispose() {
    // Comes first, so that frames arriving from now on find the token expired and are given back
    // by their own callbacks. That is also why the entries of _loading need no removeMovieclip()
    // below.
    _life.reset();
    auto juggler = CitySceneAssets::juggler();
    for (auto& [index, clip] : _clips) {
        if (juggler) juggler->remove(clip);
        clip->dispose();
        engine::MovieClipManager::removeMovieclip(CitySceneAssets::effectPath(CONSTRUCTION_EFFECT));
    }
    for (auto& clip : _bursts) {
        if (juggler) juggler->remove(clip);
        clip->dispose();
        engine::MovieClipManager::removeMovieclip(CitySceneAssets::effectPath(FINISH_EFFECT));
    }
    _clips.clear();
    _bursts.clear();
    _loading.clear();
    _scaffolding.clear();
    _wallScaffolding.clear();
    CityLayerBase::dispose();
}

}  // namespace game
