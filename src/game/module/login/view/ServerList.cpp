#include "game/module/login/view/ServerList.h"

#include <utility>

#include "engine/core/GameConfig.h"
#include "game/module/login/view/ServerListItem.h"
#include "game/net/session/GatewayValues.h"
#include "game/net/session/ServerRecord.h"

namespace game {

namespace {

// Whether id `a` sorts after id `b`: two texts by their characters, else by
// the numbers they stand for; values without a number never do.
bool after(const rt::Value& a, const rt::Value& b) {
    if (a.isString() && b.isString()) return a.asString() > b.asString();
    auto x = GatewayValues::toNumber(a);
    auto y = GatewayValues::toNumber(b);
    return x && y && *x > *y;
}

}  // namespace

ServerList::ServerList() : engine::JOpenList(engine::rowClass<ServerListItem>()) {}

void ServerList::sortById(rt::Value& list) {
    rt::ValueArray* array = list.asArray();
    if (!array) return;
    std::vector<rt::Value>& records = array->dense;
    // Every pair is exchanged when out of order, as the gateway's order
    // may hold ids that are not all alike.
    for (size_t i = 0; i < records.size(); ++i)
        for (size_t j = i + 1; j < records.size(); ++j)
            if (after(records[i]["id"], records[j]["id"])) std::swap(records[i], records[j]);
}

void ServerList::updateShowItems() {
    engine::JOpenList::updateShowItems();
    rt::Value& list = engine::GameConfig::SERVER_LIST;
    sortById(list);
    // The list places the rows; each row in use shows its own server.
    for (const auto& row : items()) {
        if (auto item = std::dynamic_pointer_cast<ServerListItem>(row))
            item->setText(ServerRecord::name(list[static_cast<size_t>(row->index())]));
    }
}

}  // namespace game
