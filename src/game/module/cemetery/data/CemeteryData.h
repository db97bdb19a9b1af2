#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/module/cemetery/data/GraveyardDataVo.h"

namespace game {

// The graveyard: the executed generals by the decimal text of their id, in
// order of arrival.
class CemeteryData : public IDataDispose, public DataStore<CemeteryData> {
public:
    // Files one, listing its id once.
    void updateData(const std::shared_ptr<GraveyardDataVo>& vo) {
        _graves.put(vo->i64WarriorID.toString(), vo);
    }
    std::shared_ptr<GraveyardDataVo> getOneVo(const std::string& id) const { return _graves.get(id); }
    void removeOne(const std::string& id) { _graves.remove(id); }
    // Empties the graveyard.
    void remove() { _graves.clear(); }
    const std::vector<std::string>& listdate() const { return _graves.keys(); }

    // Before the entries of a list frame of that result (0 the whole list, 2
    // more frames follow, 3 the last): the first frame of a list empties the
    // graveyard, its later frames add to it.
    void beginListFrame(uint32_t result) {
        if (!_listOpen) remove();
        _listOpen = result == 2;
    }
    // The list is asked again: an answer cut off before its last frame is
    // not continued by the next one.
    void listRequested() { _listOpen = false; }

    void dataDispose() override {
        remove();
        _listOpen = false;
    }

private:
    friend class DataStore<CemeteryData>;
    CemeteryData() = default;

    KeyedList<std::string, GraveyardDataVo> _graves;
    bool _listOpen = false;
};

}  // namespace game
