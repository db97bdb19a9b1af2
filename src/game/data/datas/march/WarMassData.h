#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/march/WarMassVo.h"

namespace game {

// The alliance rallies of the war room: those the player's side leads (the
// attack list) and those led against it (the defence list), each in order of
// first arrival, over one dictionary by the rally id's decimal text.
class WarMassData : public IDataDispose, public DataStore<WarMassData> {
public:
    using Rally = std::shared_ptr<WarMassVo>;

    // The live lists of rally ids.
    const std::vector<std::string>& listArt() const { return _listArt; }
    const std::vector<std::string>& listDef() const { return _listDef; }

    // Lists the rally at the end of that list unless it is there, and holds
    // the record under its id, replacing any record there.
    void upDateArtWar(const Rally& rally);
    void upDateDefWar(const Rally& rally);
    // Takes the id out of both lists and drops its record, so that no list
    // keeps an id without a record.
    void removeWar(const std::string& id);
    // The rally of that id, or null.
    Rally getVo(const std::string& id) const;

    void dataDispose() override;

private:
    friend class DataStore<WarMassData>;
    WarMassData() = default;

    void file(std::vector<std::string>& list, const Rally& rally);

    std::vector<std::string> _listArt;
    std::vector<std::string> _listDef;
    std::map<std::string, Rally> _dic;
};

}  // namespace game
