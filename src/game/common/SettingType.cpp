/*
 * Fills the setting labels from the language table, in the order of `TypeArr`.
 */
#include "game/common/SettingType.h"

#include "game/data/type/TypeTexts.h"

namespace game {

void SettingType::init() {
    static constexpr const char* kLabels[] = {"more.set1", "more.set2", "more.set3", "more.set4",
                                              "more.set6"};
    // Without this a second `init` would append the labels again.
    NameArr.clear();
    for (const char* label : kLabels) NameArr.push_back(TypeTexts::word(label));
}

}  // namespace game
