#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/common/ResourceUpVo.h"
#include "game/data/vo/ResourceCollectVo.h"
#include "game/interfaces/IDataDispose.h"
#include "game/net/core/UInt64.h"

namespace rt {
class DisplayObject;
}

namespace game {

// The collect reports of the production buildings and their output
// predictions, both keyed by the building id's decimal text.
class ResourceUpManager : public IDataDispose {
public:
    static ResourceUpManager& getInstance();
    static void resetForTests();

    // Stores the report (without one: the stored report, or an empty one for
    // the id) and starts the building's output prediction anew from it; the
    // prediction is kept only while the city holds that building.
    void updateData(const UInt64& id, std::optional<ResourceCollectVo> report = std::nullopt);
    // A toast of the collected amount with the icon of the building's resource.
    void pushHintNum(uint32_t buildType, int64_t amount);
    // The last frame of a collect list has arrived.
    void updateAtTime() {}

    // The stored report and prediction of a building, or null.
    const ResourceCollectVo* getCollectVo(const std::string& id) const;
    std::shared_ptr<ResourceUpVo> getUpVo(const std::string& id) const;

    // The harvest bubbles placed over the buildings, by building id; a bubble
    // registers itself when made and leaves when disposed.
    void add(const std::string& idBuild, rt::DisplayObject* bubble) { _bubbles[idBuild] = bubble; }
    void remove(const std::string& idBuild, const rt::DisplayObject* bubble) {
        auto it = _bubbles.find(idBuild);
        if (it != _bubbles.end() && it->second == bubble) _bubbles.erase(it);
    }
    rt::DisplayObject* bubbleOf(const std::string& idBuild) const {
        auto it = _bubbles.find(idBuild);
        return it == _bubbles.end() ? nullptr : it->second;
    }

    // Logout: the reports and predictions of the account go.
    void dataDispose() override;

private:
    ResourceUpManager() = default;

    std::map<std::string, ResourceCollectVo> _collects;
    std::map<std::string, std::shared_ptr<ResourceUpVo>> _upVos;
    std::map<std::string, rt::DisplayObject*> _bubbles;
};

}  // namespace game
