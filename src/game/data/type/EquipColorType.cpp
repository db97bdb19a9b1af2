/*
 * Maps a colour grade to its frame image and its name through one table. Grade 0 has no row there:
 * its image depends on the equipment slot instead, and its name is empty. The image method first
 * resolves the element name, then asks the asset manager to build it.
 */
#include "game/data/type/EquipColorType.h"

#include <array>
#include <string_view>

#include "engine/core/Pools.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/assetpack/AssetPackRegistry.h"

namespace game {
namespace {

struct Grade {
    std::string_view frame;
    std::string_view nameKey;
};

// Indexed by grade - 1.
constexpr std::array<Grade, 6> kGrades = {{
    {"img_equipgray", "equipcolorgray"},
    {"img_equipgraywhite", "equipcolorwhite"},
    {"img_equipgreen", "equipcolorgreen"},
    {"img_equipblue", "equipcolorblue"},
    {"img_equippurple", "equipcolorviolet"},
    {"img_equiporange", "equipcolororange"},
}};

// Indexed by slot - 11.
constexpr std::array<std::string_view, 7> kEmptySlots = {
    "img_equipweapon", "img_equiphelmet",   "img_equiparmor", "img_equipcuish",
    "img_equipring",   "img_equipornament", "img_equiphufu",
};

}  // namespace

std::string EquipColorType::getEquipColorSkinName(uint32_t color, uint32_t slot) {
    // The slot matters only for grade 0; slot 13 reads entry 2, the armor image.
    if (color == ITEMCOLOR_NONE)
        return slot >= 11 && slot <= 17 ? std::string(kEmptySlots[slot - 11]) : std::string();
    // The grade is at least 1 here, so the subtraction cannot wrap.
    return color <= kGrades.size() ? std::string(kGrades[color - 1].frame) : std::string();
}

std::shared_ptr<rt::Image> EquipColorType::getEquipColorSkin(uint32_t color, uint32_t slot) {
    std::string name = getEquipColorSkinName(color, slot);
    // Covers both a grade or slot without an image and a missing asset manager.
    if (name.empty() || !engine::Pools::swfAssetsManager) return nullptr;
    return engine::Pools::swfAssetsManager->createImage(name);
}

std::string EquipColorType::getEquipColor(uint32_t color) {
    if (color == ITEMCOLOR_NONE || color > kGrades.size()) return {};
    return TypeTexts::dbName(kGrades[color - 1].nameKey);
}

}  // namespace game
