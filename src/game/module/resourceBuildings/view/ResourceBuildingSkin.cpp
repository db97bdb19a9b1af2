/*
 * Binds a resource building's view to one ResourceKind: clazz() supplies a factory that makes the
 * figures page for that kind, and onHelp() opens the detail pop-over with the stored level and
 * type.
 */
#include "game/module/resourceBuildings/view/ResourceBuildingSkin.h"

#include <memory>

#include "engine/configs/StageConstants.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/resourceBuildings/view/ResourcePage.h"

namespace game {

ResourceBuildingSkin::ResourceBuildingSkin(const ResourceKind& kind) : _kind(kind) {}

ResourceSkin::PageKind ResourceBuildingSkin::clazz() const {
    // The factory captures the kind's address, not the skin, so the kind must outlive each page
    // made from it.
    const ResourceKind* kind = &_kind;
    return [kind](double width, double height) {
        auto page = std::make_shared<ResourcePage>(*kind, width, height);
        return Page{page, page.get()};
    };
}

void ResourceBuildingSkin::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, _buildType, DeatilSuspender::GENERAL_PAGE, 0);
}

}  // namespace game
