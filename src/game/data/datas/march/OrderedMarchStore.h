#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/StoreLimit.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"

namespace game {

// Marches by the decimal text of their id, with the ids in order of first
// arrival: an id is listed exactly while a record is held under it. The
// common part of the owner, watchtower, embassy and war-room stores, each a
// list the server sends in pages: a page's worth of marches at most.
class OrderedMarchStore {
public:
    using March = std::shared_ptr<MapMarchDataReceiveVo>;

    // Holds the record under its id, replacing any record of that id; a new
    // id goes to the end of the list, a known one keeps its place. False when
    // refused: a new march while the store is full.
    bool add(const March& march);
    // An id not held changes nothing.
    void remove(const std::string& id);
    // The record of that id, or null.
    March getVobyI64March(const std::string& id) const;
    // The live id list.
    const std::vector<std::string>& ids() const { return _ids; }

    void clear();
    void dispose() { clear(); }

protected:
    explicit OrderedMarchStore(std::string name) : _limit(std::move(name), StoreLimit::PAGE) {}
    ~OrderedMarchStore() = default;

    // A march not held yet is added; one held keeps its record object, which
    // takes the newer fields (see MapMarchDataReceiveVo::mergeFrom). False when refused.
    bool update(const March& march);
    // 0 to n-1, one per held march: the march queue's rows look the id up by position.
    std::vector<uint32_t> positionList() const;
    // The sum of the troops of every held march, wrapping as unsigned 32-bit.
    uint32_t getCurrentNum() const;

private:
    std::vector<std::string> _ids;
    std::map<std::string, March> _marchDics;
    StoreLimit _limit;
};

}  // namespace game
