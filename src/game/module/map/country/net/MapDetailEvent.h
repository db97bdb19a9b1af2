#pragma once

#include <any>
#include <string>

namespace game {

// Hands a detail reply to the open pop-up: the record on the event bus.
class MapDetailEvent {
public:
    static void fire(const std::string& type, std::any record);
};

}  // namespace game
