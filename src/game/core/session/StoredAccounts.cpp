/*
 * Keeps a most-recent-last list of account names in one local store entry, where each remember
 * reads the list through accounts, changes it in memory and replaces the whole entry, so entries
 * that accounts skipped are gone after the next write.
 */
#include "game/core/session/StoredAccounts.h"

#include <algorithm>

#include "game/common/LocalStore.h"
#include "game/net/session/GatewayValues.h"
#include "game/net/session/LoginData.h"
#include "runtime/app/Log.h"

namespace game {

std::vector<std::string> StoredAccounts::accounts() {
    std::vector<std::string> out;
    rt::Value stored = LocalStore::get(LoginData::STORE_USER);
    const rt::ValueArray* entries = stored.asArray();
    if (!entries) return out;
    for (const rt::Value& entry : entries->dense) {
        std::string account = GatewayValues::text(entry["account"]);
        if (!account.empty()) out.push_back(std::move(account));
    }
    return out;
}

bool StoredAccounts::exists() {
    return LocalStore::has(LoginData::STORE_USER);
}

void StoredAccounts::remember(const std::string& account) {
    std::vector<std::string> list = accounts();
    list.erase(std::remove(list.begin(), list.end(), account), list.end());
    list.push_back(account);
    // With ten other names stored, a new one makes eleven and the front one is erased; a name
    // already present was removed above, so re-adding one of ten drops nothing.
    if (list.size() > MAX_ACCOUNTS) list.erase(list.begin(), list.end() - MAX_ACCOUNTS);
    rt::Value entries = rt::Value::array();
    for (const std::string& name : list) {
        rt::Value entry = rt::Value::object();
        entry.set("account", name);
        entries.push(entry);
    }
    if (!LocalStore::put(LoginData::STORE_USER, entries))
        rt::traceError("the remembered accounts could not be stored");
}

}  // namespace game
