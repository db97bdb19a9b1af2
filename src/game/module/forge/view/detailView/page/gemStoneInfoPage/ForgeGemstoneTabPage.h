#pragma once

#include "engine/display/BuiltOnceTabPage.h"

namespace game {

// A tab page of the gem and material lists; the host tells it which tab is
// shown with `updateItem`.
class ForgeGemstoneTabPage : public engine::BuiltOnceTabPage {
public:
    using BuiltOnceTabPage::BuiltOnceTabPage;
    virtual void updateItem(int tabIndex) = 0;
};

}  // namespace game
