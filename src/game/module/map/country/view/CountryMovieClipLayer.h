#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IDataDispose.h"
#include "game/module/map/country/view/CountryClipLoads.h"
#include "game/module/map/country/view/CountryOverlayLayer.h"

namespace rt {
class MovieClip;
}

namespace game {

class CountryEffectMappingCfgVo;

// What places or drops one effect clip of an object.
struct CountryEffectData {
    rt::Point stagePos;
    rt::Point isoPos;
    std::shared_ptr<const CountryEffectMappingCfgVo> mappingVo;
    std::string mapId64;
};

// The effects of the state bits of the country map's objects in view (the
// peace shield and others), looping or played once, at the offset of their
// mapping rows; re-sorted by depth every frame. An object's clips are placed
// at its add in view or as it comes into view, and dropped as it leaves. An update restarts the
// object's clips; a teleported object leaves its old cell's clips behind.
// "clear_lay_data", "re_connet" and logout drop every clip and every
// pending load, whether or not the map store still holds the objects.
class CountryMovieClipLayer : public CountryOverlayLayer, public IDataDispose {
public:
    CountryMovieClipLayer();

    bool isSort() const override { return true; }

    // The clip of that effect on the cell, or null.
    std::shared_ptr<rt::MovieClip> clipAt(const std::string& key, uint32_t effectId) const;
    size_t numClips() const;
    size_t numPending() const { return _loads.numPending(); }

    void dataDispose() override { clear(); }
    void dispose() override;

protected:
    virtual void movieClipAdd(const CountryEffectData& data);
    virtual void movieClipRemove(const CountryEffectData& data);

private:
    void onAdd(const CountryBuildEventData& at, MapBuildReceiveVo& build);
    void onUpdate(const CountryBuildEventData& at, const MapBuildReceiveVo& build);
    void placeEffects(const CountryBuildEventData& at, const MapBuildReceiveVo& build);
    void show(const CountryEffectData& data, const engine::MovieClipManager::Frames& frames);
    void takeOff(const std::shared_ptr<rt::MovieClip>& clip, uint32_t effectId);
    void dropCell(const std::string& key);
    void clear();

    // Cell key to effect id to clip.
    std::map<std::string, std::map<uint32_t, std::shared_ptr<rt::MovieClip>>> _clips;
    CountryClipLoads _loads;
    InterFaceRegistration _registration;
};

}  // namespace game
