#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
    // The title's row; null without one.
    static std::shared_ptr<const TitleOperationCfgVo> getCfgVo(uint32_t titleId);
    static bool isHasUser(uint32_t titleId);
    // Each configured effect's description followed by ";", run together.
    static std::string workText(uint32_t titleId);
    // The player id the title panel is opened with: the decimal text of the
    // city owner's 64-bit id. The title requests carry 32-bit ids, so the low
    // 32 bits are kept on purpose; a text that is not such a number gives none.
    static std::optional<uint32_t> parsePlayerId(std::string_view text);
};

}  // namespace game
