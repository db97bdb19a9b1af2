/*
 * Keeps two separate lists of kingdoms, the general one and the one of kingdoms at war, both
 * searched by server group. In the general list adding and replacing are separate steps, while
 * addKVK does either as needed. Whether fighting is open and who leads are worked out from the war
 * list at each call, so no stored result has to be kept up to date.
 */
#include "game/data/datas/map/ServerListData.h"

#include <algorithm>

#include "game/data/CountryData.h"

namespace game {

namespace {

std::vector<ServerListVo>::iterator find(std::vector<ServerListVo>& list, uint32_t serverGroup) {
    return std::find_if(list.begin(), list.end(),
                        [serverGroup](const ServerListVo& vo) { return vo.nServerGroup == serverGroup; });
}

}  // namespace

void ServerListData::add(const ServerListVo& kingdom) {
    if (find(_list, kingdom.nServerGroup) == _list.end()) _list.push_back(kingdom);
}

void ServerListData::del(const ServerListVo& kingdom) {
    auto held = find(_list, kingdom.nServerGroup);
    if (held != _list.end()) _list.erase(held);
}

void ServerListData::update(const ServerListVo& kingdom) {
    auto held = find(_list, kingdom.nServerGroup);
    if (held != _list.end()) *held = kingdom;
}

void ServerListData::addKVK(const ServerListVo& kingdom) {
    auto held = find(_listKvK, kingdom.nServerGroup);
    if (held == _listKvK.end())
        _listKvK.push_back(kingdom);
    else
        *held = kingdom;
}

void ServerListData::delKvK(const ServerListVo& kingdom) {
    auto held = find(_listKvK, kingdom.nServerGroup);
    if (held != _listKvK.end()) _listKvK.erase(held);
}

void ServerListData::clear() {
    _list.clear();
    _listKvK.clear();
}

bool ServerListData::cannotFight() const {
    if (state != STATE_FIGHTING) return true;
    const uint32_t onView = CountryData::getInstance().curServerGroup;
    // An empty war list also gives true, because none_of holds for an empty range.
    return std::none_of(_listKvK.begin(), _listKvK.end(),
                        [onView](const ServerListVo& vo) { return vo.nServerGroup == onView; });
}

uint32_t ServerListData::getWin(uint32_t serverGroup) const {
    uint64_t best = 0;
    uint32_t winner = 0;
    bool tie = false;
    for (const ServerListVo& vo : _listKvK) {
        const uint64_t points = vo.i64Param.value();
        if (points > best) {
            best = points;
            winner = vo.nServerGroup;
            // A higher score ends a tie below it: points 5, 5, 9 set the flag at the second
            // kingdom and clear it at the third, which wins. With 5, 9, 9 it stays set and no
            // kingdom gets 2.
            tie = false;
        } else if (points == best) {
            // The best starts at 0, so a kingdom without points met first counts as a tie, not as
            // a leader.
            tie = true;
        }
    }
    return !tie && winner == serverGroup ? 2 : 0;
}

void ServerListData::dataDispose() {
    clear();
    _listOpen = false;
    state = 0;
    leftTime = 0;
    canNoFei = false;
}

bool ServerListData::listsAddress(const std::string& ip, uint32_t port) const {
    // Loops over pointers, so neither vector is copied.
    for (const auto* list : {&_list, &_listKvK})
        for (const ServerListVo& kingdom : *list)
            if (kingdom.szLoginIP == ip && kingdom.nLoginPort == port) return true;
    return false;
}

}  // namespace game
