#pragma once

#include <string>
#include <vector>

#include "engine/events/LoaderEvent.h"
#include "engine/loading/Callback.h"
#include "runtime/codec/Value.h"

namespace engine {

// A callback of the resource loader; compared by identity, so the caller
// that registered one can withdraw it.
using LoaderCallback = Callback<void(LoaderEvent&)>;

// One request to the resource loader.
struct LoadingVo {
    std::string name;                // requests of one name are answered together
    std::vector<std::string> items;  // the addresses, loaded in this order
    int priority = 0;                // stored; the order of service does not depend on it
    LoaderCallback onChildComplete;  // once for each address that has arrived
    LoaderCallback onFault;          // when the request fails
    LoaderCallback onALLComplete;    // when every address has arrived
    LoaderCallback onProgress;       // the batch loader's progress events
    rt::Value vars;                  // options handed with each address to the batch loader

    // Empties every field; an emptied request calls nothing.
    void dispose() { *this = LoadingVo{}; }
};

}  // namespace engine
