#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/module/prison/data/GraveyardDataVo.h"

namespace game {

// The graveyard in least form: the executed generals by the decimal text of their id.
class CemeteryData : public IDataDispose, public DataStore<CemeteryData> {
public:
    void update(const std::shared_ptr<GraveyardDataVo>& vo) { _graves.put(vo->i64WarriorID.toString(), vo); }
    std::shared_ptr<GraveyardDataVo> getOneVo(const std::string& id) const { return _graves.get(id); }
    void remove(const std::string& id) { _graves.remove(id); }
    const std::vector<std::string>& list() const { return _graves.keys(); }

    void dataDispose() override { _graves.clear(); }

private:
    friend class DataStore<CemeteryData>;
    CemeteryData() = default;

    KeyedList<std::string, GraveyardDataVo> _graves;
};

}  // namespace game
