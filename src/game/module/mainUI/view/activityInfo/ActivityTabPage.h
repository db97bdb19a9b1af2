#pragma once

#include "engine/display/BuiltOnceTabPage.h"

namespace game {

// A page of the opening-activity panel.
class ActivityTabPage : public engine::BuiltOnceTabPage {
public:
    using BuiltOnceTabPage::BuiltOnceTabPage;
};

}  // namespace game
