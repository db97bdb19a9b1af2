#pragma once

#include <string>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The observer registry: live objects that want to hear about one kind of
// change, broadcast to by interface. A broadcast calls the most recently
// registered implementer first. During a broadcast an object may remove itself
// or others; removed objects are not called, objects added during it are first
// called by the next broadcast, and no object is called twice by one broadcast.
class InterFaceManager {
public:
    static InterFaceManager& getInstance();

    // Appends unless already registered.
    void add(IBaseInterFace* object);
    void remove(IBaseInterFace* object);
    bool contains(const IBaseInterFace* object) const;
    size_t size() const { return _objects.size(); }

    // Calls `method` on every registered implementer of I; true when at least one was called.
    //   InterFaceManager::getInstance().update(&IResource::updateResource);
    template <typename I, typename... Params, typename... Args>
    bool update(void (I::*method)(Params...), Args&&... args) {
        std::unordered_set<const IBaseInterFace*> called;
        std::vector<std::string> names;
        // Walk by position over the live list, so removals take effect at once.
        for (size_t i = _objects.size(); i-- > 0;) {
            if (i >= _objects.size()) {
                i = _objects.size();
                continue;
            }
            IBaseInterFace* object = _objects[i];
            auto* target = dynamic_cast<I*>(object);
            if (!target || !called.insert(object).second) continue;
            if (debugLogging()) names.push_back(typeid(*object).name());
            (target->*method)(args...);
        }
        if (debugLogging()) logBroadcast(typeid(I).name(), names);
        return !called.empty();
    }

    // Drops every registration (tests).
    void resetForTests() { _objects.clear(); }

private:
    InterFaceManager() = default;
    static bool debugLogging();
    static void logBroadcast(const char* interfaceName, const std::vector<std::string>& called);

    std::vector<IBaseInterFace*> _objects;
};

}  // namespace game
