#pragma once

namespace game {

// The use-or-buy panel of energy items, opened by "add_panel".
class EnergyItems {
public:
    static void open();
};

}  // namespace game
