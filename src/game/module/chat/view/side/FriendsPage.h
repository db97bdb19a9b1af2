#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/chat/interfaces/IRoom.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JOpenList;
class JScrollContainer;
}  // namespace engine

namespace game {

class FriendsItem;
class TitleBiaoTi;

// The chat's side page: the friends entry with the friend list, the two
// invitation entries with their badges, then the room heading, the create
// and join entries and the player's rooms with their unread badges. It
// decides nothing: every tap goes back to the chat panel through the
// functions it was given or the bus. Each page asks the room list and then
// the friends (the room-list reply empties the friends too).
class FriendsPage : public engine::ViewBaseSkin, public IRoom {
public:
    using KindFunction = std::function<void(uint32_t kind)>;

    // The panel passes the stage width less 100 and its frame's height; the
    // room-form function takes 1 create or 2 join, the search function 1 the
    // friend search or 2 the invitation lists.
    FriendsPage(double viewWidth, double viewHeight, KindFunction roomForm, KindFunction search);

    // Called with the room id when a room row is tapped (set by the panel).
    std::function<void(uint32_t roomId)> onShowRoomHandler;

    // IRoom: the friends entry and badges, then the room rows again.
    void update() override;
    // The friends entry (when open) and the invitation badges only.
    void updateGameTips();

    const std::shared_ptr<engine::JScrollContainer>& scroll() const { return _scroll; }
    const std::shared_ptr<engine::JOpenList>& upperList() const { return _upper; }
    const std::shared_ptr<engine::JOpenList>& lowerList() const { return _lower; }
    const std::shared_ptr<TitleBiaoTi>& heading() const { return _heading; }
    const std::shared_ptr<TitleBiaoTi>& roomHeading() const { return _roomHeading; }
    // The row of an entry, or null while the page does not show it (the room
    // list has rows only for the rooms in the page's view).
    FriendsItem* upperRow(int index) const;
    FriendsItem* lowerRow(int index) const;

    void dispose() override;

protected:
    void initilize() override;

private:
    void relayout();
    void onRoomTapped(uint32_t roomId);

    KindFunction _roomForm;
    KindFunction _search;
    std::shared_ptr<engine::JScrollContainer> _scroll;
    std::shared_ptr<engine::JOpenList> _upper;
    std::shared_ptr<engine::JOpenList> _lower;
    std::shared_ptr<TitleBiaoTi> _heading;
    std::shared_ptr<TitleBiaoTi> _roomHeading;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
