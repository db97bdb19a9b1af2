#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/module/alliance/data/AllianceItemSignVo.h"

namespace game {

// The honour shop's wishes (one per player and good, keyed by the good's
// type, data and amount and the signer's name), its usage record by item
// type and its purchase record, repeats kept.
class AllianceItemInfoData : public IDataDispose, public DataStore<AllianceItemInfoData> {
public:
    using Line = std::shared_ptr<AllianceItemSignVo>;

    // The wishes for one good.
    struct SignSummary {
        size_t length = 0;
        bool isSign = false;  // one of them is `szName`'s
        std::string names;    // the signers, one a line
    };

    // A withdrawn wish removes its key; any other line is filed under it.
    void update(const Line& vo);
    void removeOne(const AllianceItemSignVo& vo) { remove(key(vo)); }
    void remove(const std::string& wishKey);
    // The player's own wish for the good is made, or withdrawn.
    void changeSign(uint32_t idData1, uint32_t nData1, uint32_t nData2, uint32_t nConfigCount);
    void changeCancelSign(uint32_t idData1, uint32_t nData1, uint32_t nData2, uint32_t nConfigCount);
    // Every wish for the good goes, whoever made it.
    void clearSingleGood(uint32_t nItemType, uint32_t nItemData1, uint32_t nItemData2, uint32_t nConfigCount);
    SignSummary getSignItemLengthAndIsSign(uint32_t nItemType, uint32_t nItemData1, uint32_t nItemData2,
                                           uint32_t nConfigCount,
                                           const std::optional<std::string>& szName = std::nullopt) const;
    void clear();
    const std::vector<std::string>& wishKeys() const { return _wishes.keys(); }

    void updateRecord(const Line& vo) { _usage.put(vo->idItemType, vo); }
    Line getRecord(uint32_t useId) const { return _usage.get(useId); }
    const std::vector<uint32_t>& listRecord() const { return _usage.keys(); }
    void clearRecord() { _usage.clear(); }

    void updateBoughtRecord(const Line& vo) { _bought.push_back(vo); }
    const std::vector<Line>& listBoughtRecord() const { return _bought; }
    void clearBoughtRecord() { _bought.clear(); }

    void dataDispose() override;

    // "type_data1_data2_signer_amount".
    static std::string key(const AllianceItemSignVo& vo);

private:
    friend class DataStore<AllianceItemInfoData>;
    AllianceItemInfoData() = default;

    static AllianceItemSignVo ownWish(uint32_t type, uint32_t data1, uint32_t data2, uint32_t configCount);

    // A good's type, data, data and amount.
    using Good = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>;
    static Good goodOf(const AllianceItemSignVo& vo);

    KeyedList<std::string, AllianceItemSignVo> _wishes;
    // The wish keys of each good, in the wishes' order: a good's summary
    // reads its own wishes, not every wish of the alliance.
    std::map<Good, std::vector<std::string>> _byGood;
    KeyedList<uint32_t, AllianceItemSignVo> _usage;
    std::vector<Line> _bought;
};

}  // namespace game
