#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/StoreLimit.h"
#include "game/data/vo/checkPoint/CheckPointWarReceiveVo.h"

namespace game {

// The campaign battle results the player has not looked at yet, by their key
// (stage "&" battle time) in order of arrival. Each leaves as it is shown;
// closing the report list drops them all. A page's worth at most: the
// server's further results are refused.
class CheckPointWarData : public IDataDispose, public DataStore<CheckPointWarData> {
public:
    using Result = std::shared_ptr<CheckPointWarReceiveVo>;

    // Lists the result's key unless listed and holds the result, replacing
    // any result of that key. Notifies nobody. False when refused: a new
    // result while the store is full.
    bool updateWar(const Result& result);
    // Drops the result of that key when held; then, in every case, tells the
    // report views (ICheckPointResultData).
    void removeOne(const CheckPointWarReceiveVo& result);
    // The result of that key, or null.
    Result getOneVo(const std::string& key) const;
    // The live list of keys.
    const std::vector<std::string>& warList() const { return _warList; }

    // Empties the store; closing the report list calls it and then tells the views itself.
    void dataDispose() override;

private:
    friend class DataStore<CheckPointWarData>;
    CheckPointWarData() = default;

    std::vector<std::string> _warList;
    std::map<std::string, Result> _dic;
    StoreLimit _limit{"campaign battle result store", StoreLimit::PAGE};
};

}  // namespace game
