#pragma once

#include "engine/display/JIcon.h"

namespace game {

// The base of the equipment cells (forge, hero slots, gem stones), which
// pass their own skins. Make it with `JUnit::create<EquipUnit>(...)`.
class EquipUnit : public engine::JIcon {
public:
    explicit EquipUnit(rt::DisplayObjectPtr skin = nullptr, rt::DisplayObjectPtr selectSkin = nullptr,
                       rt::DisplayObjectPtr disabledSkin = nullptr)
        : engine::JIcon(std::move(skin), std::move(selectSkin), std::move(disabledSkin)) {}
};

}  // namespace game
