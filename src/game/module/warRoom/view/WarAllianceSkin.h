#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IWarRoom.h"
#include "game/interfaces/IWarRoomInfo.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JList;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;
class ProgressTime;

// The rally window: who attacks whom, the troops gathered against the
// rally's room, the gathering countdown, and one row per slot (at least
// 50) filled from the rally's marches (attack) or the defender's stationed
// reinforcements (defence). Its buttons inspire the troops and, on the
// country map, go to the rally's position.
class WarAllianceSkin : public PanelBaseSkin, public IWarRoomInfo, public IWarRoom {
public:
    static constexpr size_t MIN_SLOTS = 50;
    static constexpr const char* INSPIRE_BUTTON = "rallyInspireButton";
    static constexpr const char* GOTO_BUTTON = "rallyGotoButton";

    WarAllianceSkin(std::string rallyId, uint32_t kind);

    void updateWarInfo() override;
    void updateWarRoom() override;

    // The march ids of the slots; "" for a slot without a march.
    const std::vector<std::string>& slots() const { return _slots; }
    const std::shared_ptr<engine::JList>& slotList() const { return _list; }
    const std::shared_ptr<engine::JTextField>& titleLine() const { return _titleLine; }
    const std::shared_ptr<engine::JTextField>& countText() const { return _count; }
    const std::shared_ptr<engine::JTextField>& captionText() const { return _caption; }
    const std::shared_ptr<ProgressTime>& bar() const { return _bar; }
    const std::shared_ptr<GreenButton>& inspireButton() const { return _inspire; }
    const std::shared_ptr<GreenButton>& gotoButton() const { return _goto; }

    void dispose() override;

protected:
    void initialize() override;

private:
    // The title line with `middleKey` between the names, the count and the rows' shared values.
    bool showRally(const char* middleKey);
    void queryMarches();
    void onInspire();
    void onGoto();

    std::string _rallyId;
    uint32_t _kind;
    bool _rallyGone = false;
    std::vector<std::string> _slots;
    std::shared_ptr<engine::JTextField> _titleLine;
    std::shared_ptr<engine::JTextField> _count;
    std::shared_ptr<engine::JTextField> _caption;
    std::shared_ptr<ProgressTime> _bar;
    std::shared_ptr<GreenButton> _inspire;
    std::shared_ptr<GreenButton> _goto;
    std::shared_ptr<engine::JList> _list;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
