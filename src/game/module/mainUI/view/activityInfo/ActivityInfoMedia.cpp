/*
 * Connects the panel's title and tab area to callers. Queries and selection pass from here through
 * the skin to its tab page, and fall back to empty results while either is absent.
 */
#include "game/module/mainUI/view/activityInfo/ActivityInfoMedia.h"

#include "game/module/mainUI/view/activityInfo/ActivityInfoSkin.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoTabPage.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoTexts.h"
#include "runtime/app/Log.h"

namespace game {

ActivityInfoMedia::ActivityInfoMedia() : ActivityInfoMedia(engine::SkinBase::create<ActivityInfoSkin>()) {}

// The base is initialised before the member, so it gets its copy of the pointer before the move
// empties the parameter.
ActivityInfoMedia::ActivityInfoMedia(std::shared_ptr<ActivityInfoSkin> skin)
    : PanelMediator(skin), _skin(std::move(skin)) {}

void ActivityInfoMedia::initialize() {
    PanelMediator::initialize();
    if (!_skin) return;
    _skin->setTitle(ActivityInfoTexts::text("activityInfo.des"));
    rt::tracef("the opening-activity panel is open with {} tabs", tabs().size());
}

std::shared_ptr<ActivityInfoTabPage> ActivityInfoMedia::tabPage() const {
    return _skin ? _skin->tabPage() : nullptr;
}

const std::vector<std::string>& ActivityInfoMedia::tabs() const {
    // A static empty list, because the method returns a reference that must outlive the call.
    static const std::vector<std::string> none;
    auto page = tabPage();
    return page ? page->tabs() : none;
}

size_t ActivityInfoMedia::selected() const {
    auto page = tabPage();
    return page ? page->selected() : 0;
}

void ActivityInfoMedia::select(size_t index) {
    if (auto page = tabPage()) page->select(index);
}

// Once the skin is released, tabs() is empty, selected() is 0 and select() does nothing.
void ActivityInfoMedia::dipsose() {
    _skin.reset();
    PanelMediator::dipsose();
}

}  // namespace game
