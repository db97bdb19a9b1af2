#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/configs/database/vo/GameExplainCfgVo.h"

namespace game {

// The help pages of the table `gameExplain`: kind 0 the game explanations,
// kind 1 the strategy pages (the kind is the id / 10000). A page is found
// by its kind and its place among the pages of that kind, in table order.
class ExplainLogic {
public:
    using Row = std::shared_ptr<const GameExplainCfgVo>;
    static constexpr uint32_t KIND_SPAN = 10000;
    static constexpr uint32_t STRATEGY = 1;

    static ExplainLogic& getInstance();

    std::vector<Row> getExplainCfgVo(uint32_t kind) const;
    // Null for a position past the pages of the kind.
    Row explainCfgVo(uint32_t position, uint32_t kind) const;
    // Each non-empty paragraph text as "\t" + text + "\n", in the order des1 to des5.
    static std::string getContent(const GameExplainCfgVo& row);
    // The key word in the row's colour tag.
    static std::string colourTag(const std::string& keyWord, const std::string& colour);
    // Every occurrence of the key word in the body wrapped in the colour tag; an empty key word
    // changes nothing.
    static std::string colourKeyWord(const std::string& body, const std::string& keyWord,
                                     const std::string& colour);

private:
    ExplainLogic() = default;
};

}  // namespace game
