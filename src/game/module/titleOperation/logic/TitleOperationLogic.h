#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class TitleOperationCfgVo;

// The rules of the king's titles that the views read.
class TitleOperationLogic {
public:
    static constexpr uint32_t KING = 95;

    // Every title but the king's, in table order.
    static std::vector<uint32_t> getList();
    // The king's title row; null without one.
    static std::shared_ptr<const TitleOperationCfgVo> getKingCfgVo();
    static bool isHasUser(uint32_t titleId);
    // Each configured effect's description followed by ";", run together.
    static std::string workText(uint32_t titleId);
};

}  // namespace game
