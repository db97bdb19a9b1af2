#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/JList.h"

namespace game {

// What a row of the item-use panel asks for when tapped: the item, the
// price to pay in gold (0: nothing to buy), the pack size or count, and
// whether only to buy.
struct UseItemReport {
    uint32_t itemType = 0;
    uint32_t data1 = 0;
    uint32_t data2 = 0;
    uint32_t price = 0;
    uint32_t count = 1;
    bool noUse = false;
};

// The goods of the item-use panel, one row per key: "-1" the free speed-up,
// a goods index an offer of the gold shop, any other key a bag stack. It
// makes rows only for the keys in view.
class UseItemList : public engine::JList {
public:
    static constexpr const char* FREE_KEY = "-1";
    using Report = std::function<void(const UseItemReport&)>;

    UseItemList(double width, double height);

    uint32_t itemSort() const { return _itemSort; }
    void setItemSort(uint32_t sort) { _itemSort = sort; }
    // The request lock the rows' buttons carry.
    const std::string& cdFlag() const { return _cdFlag; }
    void setCdFlag(const std::string& flag) { _cdFlag = flag; }
    // The free speed-up is due; never unset while the panel lives.
    bool isFree() const { return _isFree; }
    void setIsFree();
    void setKeys(const std::vector<std::string>& keys);
    // The rows in view read their goods again (a count, a price), the keys as they stand.
    void refillShownRows();

    void setReport(Report report) { _report = std::move(report); }
    void report(const UseItemReport& what) const {
        if (_report) _report(what);
    }

    void dispose() override;

private:
    uint32_t _itemSort = 0;
    std::string _cdFlag;
    bool _isFree = false;
    Report _report;
};

}  // namespace game
