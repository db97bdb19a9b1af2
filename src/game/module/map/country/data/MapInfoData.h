#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/module/map/country/net/MapBuild.h"

namespace game {

// Every object of the country map the server has pushed, by the decimal text
// of its id. An object the server removes stays, marked (`isReqGC`), for
// DISPSOESPLINE ms, and is deleted at the first frame after that unless it
// was pushed again meanwhile. The store is on the frame clock only while a
// deletion is pending, so a logout leaves nothing ticking.
class MapInfoData : public IDataDispose, public DataStore<MapInfoData> {
public:
    using Build = std::shared_ptr<MapBuildReceiveVo>;

    static constexpr uint32_t DISPSOESPLINE = 15000;

    // The name the map code knows the instance by.
    static MapInfoData& getInstnace() { return getInstance(); }

    // Holds the record under its id, replacing any record there; an object
    // awaiting deletion is kept, as the new record.
    void add(const Build& build);
    void update(const Build& build) { add(build); }
    // An id not held changes nothing. Marks the object for deletion after
    // the delay (restarting the delay when already marked), or with
    // `isDispose` deletes it at once.
    void remove(const UInt64& id, bool isDispose = false);

    // The record of that id, or null; one awaiting deletion is returned.
    Build getVoById64(const std::string& id) const;
    // The first record, in no defined order, of that kingdom and cell,
    // those awaiting deletion included; null when none.
    Build getVoByPos(uint32_t serverGroup, uint32_t x, uint32_t y) const;

    // True while a deletion is pending and the store is on the frame clock.
    bool ticking() const { return static_cast<bool>(_ticker); }

    // Empties the store and drops the pending deletions; the map's object
    // layer calls it too when it drops its cells.
    void dispose();
    void dataDispose() override { dispose(); }

    ~MapInfoData() override;

private:
    friend class DataStore<MapInfoData>;
    class FrameTicker;
    MapInfoData() = default;

    // The frame tick: deletes the objects whose delay has run out.
    void deleteDue();
    void deleteNow(const std::string& id);
    void startTicking();
    void stopTicking();

    std::map<std::string, Build> _mapDics;
    // Ids awaiting deletion, in order of their removal.
    std::vector<std::string> _disposeIds;
    std::shared_ptr<FrameTicker> _ticker;
};

}  // namespace game
