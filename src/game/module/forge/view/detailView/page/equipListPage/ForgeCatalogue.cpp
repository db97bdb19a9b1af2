/*
 * Turns a catalogue type into its label key, picture and band list, and answers from the city's
 * buildings whether the artifacts and the tally are open. Nothing is stored here, so callers ask
 * again when the buildings may have changed.
 */
#include "game/module/forge/view/detailView/page/equipListPage/ForgeCatalogue.h"

#include "game/data/type/BuildType.h"
#include "game/module/city/logic/CityLogic.h"

namespace game {

namespace {

// Indexed by catalogue type, as is PICTURES: the same position in both tables must describe the
// same kind.
constexpr const char* LABELS[ForgeCatalogue::TYPES] = {"forge.weapon", "forge.armor", "forge.cuish",
                                                       "forge.helmet", "forge.ring",  "forge.ornament",
                                                       "forge.hufu"};
constexpr const char* PICTURES[ForgeCatalogue::TYPES] = {
    "equipment/weapon.img",   "equipment/armor.img",     "equipment/cuish.img", "equipment/helmet.img",
    "equipment/leftRing.img", "equipment/rightRing.img", "equipment/hufu.img"};

}  // namespace

const char* ForgeCatalogue::label(uint32_t type) {
    return type < TYPES ? LABELS[type] : "";
}

const char* ForgeCatalogue::picture(uint32_t type) {
    return type < TYPES ? PICTURES[type] : "";
}

// Kind 0 stands for no kind and ends in null before the logic is asked for a list, so callers have
// to test the result.
const ForgeLogic::BandList* ForgeCatalogue::bands(uint32_t type, uint32_t line) {
    const uint32_t kind = ForgeLogic::kindOfStaticType(type);
    return kind == 0 ? nullptr : ForgeLogic::getInstance().bandList(kind, line);
}

bool ForgeCatalogue::artifactsOpen() {
    return CityLogic::isHaveBuild(BuildType::FORTRESS, ARTIFACT_FORTRESS_LEV);
}

bool ForgeCatalogue::tallyOpen() {
    return CityLogic::isHaveBuild(BuildType::FORGE, TALLY_FORGE_LEV);
}

}  // namespace game
