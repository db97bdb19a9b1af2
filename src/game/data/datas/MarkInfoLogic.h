#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/MarkInfoItemVo.h"

namespace game {

// The store of server marks in least form: records by mark id.
class MarkInfoLogic {
public:
    static MarkInfoLogic& getStance();
    static void resetForTests();

    // A stored id is replaced in place; a new one is appended.
    void AddListMarkItem(const MarkInfoItemVo& vo);
    // The stored mark of that id, or null.
    std::shared_ptr<const MarkInfoItemVo> getDataByid(uint32_t idMask) const;
    const std::vector<std::shared_ptr<MarkInfoItemVo>>& listMark() const { return _listMark; }

private:
    MarkInfoLogic() = default;

    std::vector<std::shared_ptr<MarkInfoItemVo>> _listMark;  // in order of first arrival
};

}  // namespace game
