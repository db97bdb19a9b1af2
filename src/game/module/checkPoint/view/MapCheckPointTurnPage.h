#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTurnPage;
}

namespace game {

// The chapters of the campaign book, one page each, turned by swiping. It
// dispatches "change" with the 0-based page in view whenever that page
// changes, and once when built. The tutorial's "checkpointGrideReturn"
// stops the swiping for good. Make it with
// `ViewBaseSkin::create<MapCheckPointTurnPage>(width, height, mapId)`.
class MapCheckPointTurnPage : public engine::ViewBaseSkin {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* GRIDE_RETURN = "checkpointGrideReturn";

    MapCheckPointTurnPage(double width, double height, std::string mapId)
        : ViewBaseSkin(width, height), _mapId(std::move(mapId)) {}
    ~MapCheckPointTurnPage() override;

    // Builds the pages, one per chapter.
    void initUI();
    void setPageIndex(int index);
    int pageIndex() const;
    bool swiping() const { return _swiping; }

    const std::shared_ptr<engine::JTurnPage>& turnPage() const { return _pages; }

    void dispose() override;

private:
    void onChange();

    std::string _mapId;
    std::shared_ptr<engine::JTurnPage> _pages;
    bool _swiping = true;
    int _shown = -1;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
