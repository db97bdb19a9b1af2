#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/ItemStarAttrCfgVo.h"
#include "game/module/forge/logic/ForgeLogic.h"

namespace game {

// The four gem categories: the `gemtype` of a gem's star-attribute row.
class ForgeGemStaticType {
public:
    static constexpr uint32_t ARMY_GEM_TYPE = 0;
    static constexpr uint32_t ATTACK_GEM_TYPE = 1;
    static constexpr uint32_t RESOURCE_GEM_TYPE = 2;
    static constexpr uint32_t OTHER_GEM_TYPE = 3;
};

// The player's gems and materials out of the bag, by category and in rows
// of four for the gem and material lists; the rows of a gem and its
// attribute lines.
class GemLogic {
public:
    using Keys = std::vector<std::string>;
    using Rows = std::vector<Keys>;

    // Kinds of `getTypeId`.
    static constexpr uint32_t GEM_KIND = 0;
    static constexpr uint32_t MATERIAL_KIND = 1;

    // The rules keep no state: they answer on the class as well as through the instance.
    static GemLogic& getInstance();

    static std::shared_ptr<const ItemCfgVo> getItemCfgVo(uint32_t itemType);
    static std::shared_ptr<const ItemStarAttrCfgVo> getGemStarCfgVo(uint32_t itemType);
    // The bag's id list of a category (0 to 3), by ascending item type; empty for any other value.
    static Keys newGemList(uint32_t category);
    // Rows of four ids (the last shorter) of a category, and their indices 0 to rows - 1.
    static Rows equipListDataArray(uint32_t category);
    static std::vector<uint32_t> equipListData(uint32_t category);
    static Rows materialListDataArray();
    static std::vector<uint32_t> materialListData();
    // For a gem (kind 0) in the bag, the attribute lines of its item type;
    // nothing for any other kind, or an id the bag does not hold.
    static std::vector<ForgeLogic::AttributeLine> getTypeId(const std::string& bagId, uint32_t kind);

    // Cuts a list into rows of four.
    static Rows rowsOfFour(const Keys& keys);
    static std::vector<uint32_t> rowIndices(const Rows& rows);

private:
    GemLogic() = default;
};

}  // namespace game
