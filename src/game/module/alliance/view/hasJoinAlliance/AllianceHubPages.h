#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/ViewBaseSkin.h"

namespace game {

// The one place that knows which page each hub page type shows. The host
// sends the page's queries first, then asks here for the page, sized to its
// content area. A type whose page is still to come gets an empty page.
class AllianceHubPages {
public:
    static std::shared_ptr<engine::ViewBaseSkin> make(uint32_t pageType, uint32_t allianceId, double width,
                                                      double height);
};

}  // namespace game
