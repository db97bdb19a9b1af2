#pragma once

#include <cstdint>
#include <functional>

#include "runtime/display/DisplayObject.h"

namespace game {

class ChatSkin;

// The pages the chat panel lays over its list or slides in beside it, each
// built when it opens. Until the side page and the room, search and manage
// pages exist, each is an empty named page of the right place and size.
namespace ChatPages {

// The side page of friends and rooms, `width` wide and as high as the panel.
rt::DisplayObjectPtr sidePage(ChatSkin& panel, double width, double height);
// Room creation (kind 1) or joining (kind 2); `back` closes it.
rt::DisplayObjectPtr createOrJoinPage(uint32_t kind, double width, double height, std::function<void()> back);
// Friend search of the side page row's kind.
rt::DisplayObjectPtr searchPage(uint32_t kind, double width, double height);
// The management of a room (type 3, its id) or of the alliance chat (type 2, room 0); `back`
// closes it, told whether the room was dissolved.
rt::DisplayObjectPtr managePage(uint32_t type, uint32_t roomId, double width, double height,
                                std::function<void(bool dissolved)> back);

}  // namespace ChatPages

}  // namespace game
