#pragma once

#include <functional>
#include <memory>

#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/customUI/Skin/IResurceSkinPage.h"
#include "runtime/display/DisplayObject.h"

namespace game {

// The view of the resource buildings: a building view with its own content
// background and one page in it. Each resource view names its page by
// overriding `clazz`; the base makes none.
class ResourceSkin : public BuildingBaseSkin {
public:
    // A page of the given width and height, as a display object and its page side.
    struct Page {
        rt::DisplayObjectPtr view;
        IResurceSkinPage* page = nullptr;
    };
    using PageKind = std::function<Page(double width, double height)>;

    ResourceSkin();

    IResurceSkinPage* page = nullptr;
    const rt::DisplayObjectPtr& pageView() const { return _pageView; }

    void dispose() override;

protected:
    void initialize() override;
    virtual PageKind clazz() const { return {}; }
    // Builds a page of that kind with the content width less 30 and the content height less 50.
    virtual Page createPage(const PageKind& kind);

private:
    rt::DisplayObjectPtr _pageView;
};

}  // namespace game
