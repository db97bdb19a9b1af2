#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/MarkInfoItemVo.h"
#include "game/interfaces/IDataDispose.h"

namespace game {

// The server marks, records by mark id, and the count of mark frames
// received in this run. The marks are the account's: the logout empties
// them; the count is the run's and stays.
class MarkInfoLogic : public IDataDispose {
public:
    static MarkInfoLogic& getStance();
    static void resetForTests();

    // Counts a mark frame; -1 before the run's first, so 0 after it.
    void setUpdataNum() { ++_updataNum; }
    int32_t updataNum() const { return _updataNum; }
    // A stored id is replaced in place; a new one is appended. Then the mark
    // views hear of its id.
    void AddListMarkItem(const MarkInfoItemVo& vo);
    // The stored mark of that id, or null.
    std::shared_ptr<const MarkInfoItemVo> getDataByid(uint32_t idMask) const;
    const std::vector<std::shared_ptr<MarkInfoItemVo>>& listMark() const { return _listMark; }

    // The free-gold awards are bits of mark 1, set once taken: the
    // join-an-alliance award (bit 0) and the three further ones (bits 5, 6, 7).
    // Without a mark 1 none is taken.
    static constexpr uint32_t FREE_GOLD_MARK = 1;
    bool isEffective() const { return freeGoldBit(0); }
    bool isEffective2() const { return freeGoldBit(5); }
    bool isEffective3() const { return freeGoldBit(6); }
    bool isEffective4() const { return freeGoldBit(7); }
    bool allFreeGoldTaken() const {
        return isEffective() && isEffective2() && isEffective3() && isEffective4();
    }

    void dataDispose() override;

private:
    MarkInfoLogic() = default;
    bool freeGoldBit(unsigned bit) const;

    std::vector<std::shared_ptr<MarkInfoItemVo>> _listMark;  // in order of first arrival
    int32_t _updataNum = -1;
};

}  // namespace game
