#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/display/JAlert.h"
#include "game/common/PanelClass.h"

namespace game {

class MapBuildReceiveVo;

// The dialogs a map pop-up opens over itself. With `holdOpen` the pop-up
// (found by its id) stops closing on outside touches until the dialog closes.
class MapPopupDialogs {
public:
    // The bookmark dialog, set by the bookmarks (which build on the map);
    // unset, a bare dialog of that id stands in.
    static inline engine::JAlert::RenderFactory collectRender;

    // The bookmark dialog for the object's cell, with a suggested name and kind.
    static void openCollect(const std::string& suspendId, const MapBuildReceiveVo& target,
                            const std::string& name, uint32_t kind, bool holdOpen);
    // The item dialog of an item type.
    static void openItem(const std::string& suspendId, uint32_t itemType);
    static void setClickClose(const std::string& suspendId, bool value);
    // Places the pop-up again after it has grown, so that it stays on the stage.
    static void refit(const std::string& suspendId);

    // The panels a pop-up's buttons open: a player's information, the titles
    // the king can give a player (id as decimal text), the resource aid for
    // the pending trade march.
    static void openProfile(uint32_t playerId);
    static void openTitles(const std::string& playerId);
    static void openResourceAid();
    // The resource sending window, set by the marketplace when it registers
    // its panel. Unset, the aid opens nothing.
    static inline std::optional<PanelClass> resourceAidPanel;
    // The send-troops panel for a gathering march to the object (its resource type picks the troops).
    static void openGathering(const MapBuildReceiveVo& target);
};

}  // namespace game
