/*
 * Turns panel events on the shared bus into calls on mediators and `PanelManager`. `readPayload`
 * reduces a class or a mediator to a class name, which is the key for finding open panels. The
 * open panels are held by `PanelManager`, so nothing here has to be kept in step with it. Add and
 * remove requests that are refused or have nothing to do return before `switchMap`, and the others
 * end with it.
 */
#include "game/common/ViewManager.h"

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/Mediator.h"
#include "engine/manager/PanelManager.h"
#include "game/data/CountryData.h"
#include "game/data/type/EventType.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

// Held by pointer so that `resetForTests` can destroy the manager and the next `instance` call
// builds a new one.
std::unique_ptr<ViewManager>& slot() {
    static std::unique_ptr<ViewManager> instance;
    return instance;
}

void dispatch(const std::string& type, bool value) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, value);
}

// The class name of a panel payload, with the payload's class or mediator.
struct PanelPayload {
    std::string name;
    // Points into the event's own data, so it is valid only while that event is being handled.
    const PanelClass* panelClass = nullptr;
    std::shared_ptr<engine::Mediator> mediator;
};

// `std::any_cast` matches the exact type: a shared pointer to a derived mediator class must be
// converted to `std::shared_ptr<engine::Mediator>` before it is sent, or it ends in the error
// line. A null mediator is refused as well.
std::optional<PanelPayload> readPayload(const std::any& data, const char* event) {
    if (const auto* panelClass = std::any_cast<PanelClass>(&data))
        return PanelPayload{panelClass->name(), panelClass, nullptr};
    if (const auto* mediator = std::any_cast<std::shared_ptr<engine::Mediator>>(&data); mediator && *mediator)
        return PanelPayload{(*mediator)->className(), nullptr, *mediator};
    rt::traceError(std::string("ViewManager: \"") + event +
                   "\" without a panel class or mediator is ignored");
    return std::nullopt;
}

}  // namespace

ViewManager& ViewManager::instance() {
    auto& instance = slot();
    if (!instance) instance.reset(new ViewManager());
    return *instance;
}

void ViewManager::resetForTests() {
    slot().reset();
}

void ViewManager::initialize() {
    auto bus = engine::Pools::eventDispatcher;
    // Without a bus nothing is subscribed and nothing is reported, so the bus has to exist before
    // this call.
    if (!bus) return;
    // Dropping the old handles first means a repeated call holds one set of listeners, not two.
    _listeners.clear();
    _listeners.emplace_back(bus->addEventListener(ADD_PANEL, [this](rt::Event& e) { addPanel(e.data()); }));
    _listeners.emplace_back(
        bus->addEventListener(REMOVE_PANEL, [this](rt::Event& e) { removePanel(e.data()); }));
    _listeners.emplace_back(
        bus->addEventListener(REMOVE_ALL_PANEL, [this](rt::Event& e) { removeAllPanel(e.data()); }));
}

bool ViewManager::isPop(const PanelClass& panel) const {
    return isPop(panel.name());
}

bool ViewManager::isPop(const std::string& qualifiedName) const {
    return engine::PanelManager::instance().hasPopupPanel(qualifiedName);
}

std::shared_ptr<engine::Mediator> ViewManager::getPanel(const PanelClass& panel) const {
    return engine::PanelManager::instance().getPanel(panel.name());
}

void ViewManager::addPanel(const std::any& data) {
    auto payload = readPayload(data, ADD_PANEL);
    if (!payload) return;
    // The HUD brings its full bars back whenever a panel is asked for on the country map.
    if (CountryData::getInstance().countrying) dispatch(EventType::COUNTRY_MAP_ZOOM, true);
    // Tested before `create`, so a repeated request builds no second mediator. The test is by
    // class name: another instance of an open class is ignored too.
    if (isPop(payload->name)) return;
    std::shared_ptr<engine::Mediator> mediator =
        payload->mediator ? payload->mediator : payload->panelClass->create();
    if (!mediator || !mediator->view()) {
        // A mediator that was closed once is disposed and never shown again.
        rt::traceError("ViewManager: the panel " + payload->name + " has no view and is not opened");
        return;
    }
    mediator->setIsPop(true);
    // Comes after `setIsPop`, because the value sent depends on which panels `PanelManager` holds
    // at that moment.
    switchMap();
}

void ViewManager::removePanel(const std::any& data) {
    auto payload = readPayload(data, REMOVE_PANEL);
    if (!payload || !isPop(payload->name)) return;
    // A class only names the panel, so its open mediator has to be looked up; a mediator payload
    // is used directly.
    std::shared_ptr<engine::Mediator> mediator =
        payload->panelClass ? engine::PanelManager::instance().getPanel(payload->name) : payload->mediator;
    if (mediator) mediator->setIsPop(false);
    switchMap();
}

void ViewManager::removeAllPanel(const std::any& data) {
    // Stays empty when the event carries no data, which means no panel is spared.
    std::vector<std::string> keep;
    // The pointer form of the cast gives null on another type instead of throwing, so a wrong
    // payload reaches the branch below.
    if (const auto* classes = std::any_cast<std::vector<PanelClass>>(&data)) {
        for (const PanelClass& panel : *classes) keep.push_back(panel.name());
    } else if (data.has_value()) {
        rt::traceError(
            "ViewManager: \"remove_all_panel\" with a keep-list that is no list of panel classes "
            "closes every panel");
    }
    // Before the window layer exists no panel can be open.
    if (engine::PanelManager::instance().parent()) engine::PanelManager::instance().removeAllPanel(keep);
    switchMap();
}

void ViewManager::switchMap() {
    dispatch(EventType::CHANGE_SWITCH_MAP, !engine::PanelManager::instance().hasPanel());
}

}  // namespace game
