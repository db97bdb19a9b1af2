#pragma once

#include "engine/display/JOpenList.h"
#include "runtime/codec/Value.h"

namespace game {

// The list of the server chooser: one row per record of
// GameConfig::SERVER_LIST, in ascending order of server id.
class ServerList : public engine::JOpenList {
public:
    ServerList();

    // After the list's own layout, puts GameConfig::SERVER_LIST itself in
    // order of id, names the rows after their records and stacks them.
    void updateShowItems() override;

    // Orders the records of a list in place, ascending by `id` as the gateway
    // sent it: numbers by value, texts by character codes; a record that
    // cannot be compared with another stays where it is against it.
    static void sortById(rt::Value& list);
};

}  // namespace game
