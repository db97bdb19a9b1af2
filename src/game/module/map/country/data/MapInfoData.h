#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/StoreLimit.h"
#include "game/module/map/country/net/MapBuild.h"

namespace game {

// Every object of the country map the server has pushed, by the decimal text
// of its id. An object the server removes stays, marked (`isReqGC`), for
// DISPSOESPLINE ms, and is deleted at the first frame after that unless it
// was pushed again meanwhile. The store is on the frame clock only while a
// deletion is pending, so a logout leaves nothing ticking. Removals and
// deletions take constant time, whatever the store holds.
//
// It holds what one kingdom's map can: objects on its grid, at most one
// for each of its cells; the server's objects beyond that are refused.
class MapInfoData : public IDataDispose, public DataStore<MapInfoData> {
public:
    using Build = std::shared_ptr<MapBuildReceiveVo>;

    static constexpr uint32_t DISPSOESPLINE = 15000;
    // The kingdom map's grid, in cells.
    static constexpr uint32_t GRID_COLUMNS = 180;
    static constexpr uint32_t GRID_ROWS = 720;
    static constexpr size_t MAX_OBJECTS = size_t{GRID_COLUMNS} * GRID_ROWS;

    // The name the map code knows the instance by.
    static MapInfoData& getInstnace() { return getInstance(); }

    // Holds the record under its id, replacing any record there; an object
    // awaiting deletion is kept, as the new record. False when refused: an
    // object off the grid, or a new one while the store is full.
    bool add(const Build& build);
    bool update(const Build& build) { return add(build); }
    // An id not held changes nothing. Marks the object for deletion after
    // the delay (restarting the delay when already marked), or with
    // `isDispose` deletes it at once.
    void remove(const UInt64& id, bool isDispose = false);

    // The record of that id, or null; one awaiting deletion is returned.
    Build getVoById64(const std::string& id) const;
    // A record of that kingdom and cell, one not awaiting deletion before one that is;
    // null when none.
    Build getVoByPos(uint32_t serverGroup, uint32_t x, uint32_t y) const;

    // True while a deletion is pending and the store is on the frame clock.
    bool ticking() const { return static_cast<bool>(_ticker); }
    size_t size() const { return _mapDics.size(); }
    size_t pendingDeletions() const { return _pendingCount; }

    // Empties the store and drops the pending deletions; the map's object
    // layer calls it too when it drops its cells.
    void dispose();
    void dataDispose() override { dispose(); }

    ~MapInfoData() override;

private:
    friend class DataStore<MapInfoData>;
    class FrameTicker;
    MapInfoData() = default;

    // A record with the number of its live pending deletion (0: none).
    struct Held {
        Build build;
        uint64_t pending = 0;
    };
    // A removal as it was asked: it stands while its object's `pending` is still its number.
    struct Removal {
        uint64_t id;
        uint64_t number;
        uint32_t markTime;
    };
    using Records = std::unordered_map<uint64_t, Held>;

    // The frame tick: deletes the objects whose delay has run out, in one
    // pass from the oldest removal up to the first that is not due.
    void deleteDue();
    void deleteNow(Records::iterator held);
    // The object waits for no deletion any more.
    void unmark(Held& held);
    void startTicking();
    void stopTicking();

    // By the id's value: the decimal text is read once per lookup, not written per removal.
    Records _mapDics;
    // Removals, the oldest first; one whose object was pushed again or removed anew since is passed over.
    std::deque<Removal> _disposeIds;
    uint64_t _removals = 0;
    size_t _pendingCount = 0;
    StoreLimit _limit{"map store", MAX_OBJECTS};
    std::shared_ptr<FrameTicker> _ticker;
};

}  // namespace game
