#pragma once

#include <cstdint>

#include "game/customUI/Skin/ResourceSkin.h"

namespace game {

struct ResourceKind;

// The view of a resource building: the building view with the figures page of its kind.
class ResourceBuildingSkin : public ResourceSkin {
public:
    explicit ResourceBuildingSkin(const ResourceKind& kind);

    const ResourceKind& kind() const { return _kind; }
    void setBuildLevel(uint32_t value) { _buildLevel = value; }
    void setBuildType(uint32_t value) { _buildType = value; }
    void onHelp() override;

protected:
    PageKind clazz() const override;

private:
    const ResourceKind& _kind;
    uint32_t _buildLevel = 0;
    uint32_t _buildType = 0;
};

}  // namespace game
