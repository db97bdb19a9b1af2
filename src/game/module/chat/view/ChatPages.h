#pragma once

#include <cstdint>
#include <functional>

#include "runtime/display/DisplayObject.h"

namespace game {

class ChatSkin;

// The pages the chat panel lays over its list or slides in beside it, each
// built when it opens and handed back to the panel through the panel's own
// functions: the side page, the room form, the friend pages and the
// management page.
namespace ChatPages {

// The side page of friends and rooms, `width` wide and as high as the panel:
// its room rows open the room, its entries the room form and the friend
// pages, all in `panel`.
rt::DisplayObjectPtr sidePage(ChatSkin& panel, double width, double height);
// Room creation (kind 1) or joining (kind 2); `back` closes it.
rt::DisplayObjectPtr createOrJoinPage(uint32_t kind, double width, double height, std::function<void()> back);
// The friend search (kind 1) or the friend requests (kind 2).
rt::DisplayObjectPtr searchPage(uint32_t kind, double width, double height);
// The management of a room (type 3, its id) or of the alliance chat (type 2, room 0); `back`
// closes it, told whether the room was dissolved.
rt::DisplayObjectPtr managePage(uint32_t type, uint32_t roomId, double width, double height,
                                std::function<void(bool dissolved)> back);

// What a side page shows again when the unread counts change: its badges;
// with `rooms`, its room rows too. Nothing for another page or none.
void refreshSidePage(const rt::DisplayObjectPtr& page, bool rooms);

}  // namespace ChatPages

}  // namespace game
