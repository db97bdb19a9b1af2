#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/PanelClass.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JAlert;
class Mediator;
}  // namespace engine

namespace game {

// The panel switchboard: opens and closes the full-screen panels on bus
// requests, one panel per mediator class, and after each request tells the
// map layer whether it is uncovered ("change_switch_map", true when no panel
// is open). The payload of "add_panel" and "remove_panel" is a PanelClass or
// a std::shared_ptr<engine::Mediator>; that of "remove_all_panel" is nothing
// or a std::vector<PanelClass> of the panels to keep. Any other payload is
// refused with an error line.
class ViewManager {
public:
    static constexpr const char* ADD_PANEL = "add_panel";
    static constexpr const char* REMOVE_PANEL = "remove_panel";
    static constexpr const char* REMOVE_ALL_PANEL = "remove_all_panel";

    static ViewManager& instance();
    static void resetForTests();

    // The error dialog that `showError` shows now, or null.
    std::shared_ptr<engine::JAlert> errorAlert;

    // Subscribes to the three panel events on the bus; once, when the UI pack has loaded.
    void initialize();

    bool isPop(const PanelClass& panel) const;
    bool isPop(const std::string& qualifiedName) const;
    // The open mediator of that class, or null.
    std::shared_ptr<engine::Mediator> getPanel(const PanelClass& panel) const;

private:
    ViewManager() = default;

    void addPanel(const std::any& data);
    void removePanel(const std::any& data);
    void removeAllPanel(const std::any& data);
    void switchMap();

    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
