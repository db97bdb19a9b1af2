#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObjectContainer;
}

namespace engine {

class Mediator;
class SubBase;

// The panel stack: the open panels on the panel layer, at most one per
// mediator class, keyed by the class's qualified name (`Mediator::className`).
// Panels draw in the order they were opened, the newest on top.
class PanelManager {
public:
    // The dim a shrunk panel lays over the stage around it.
    static constexpr const char* DIM_NAME = "panelDim";

    static PanelManager& instance();
    static void resetForTests();

    // Sets the panel layer once; a second call throws "Can not reinitialize parent!".
    void initParent(std::shared_ptr<rt::DisplayObjectContainer> parent);
    const std::shared_ptr<rt::DisplayObjectContainer>& parent() const { return mParent; }

    bool hasPanel() const { return panelNumb > 0; }
    bool hasPopupPanel(const std::string& className) const;
    std::shared_ptr<Mediator> getPanel(const std::string& className) const;
    int getPanelNumb() const { return panelNumb; }
    // The open panels by class name.
    const std::map<std::string, std::shared_ptr<Mediator>>& openPanels() const { return mPanelDicts; }

    // Puts the view on top of the layer and registers the mediator under its
    // class name, replacing an entry of that name (callers ask `hasPopupPanel`
    // first). A mediator without a view (closed) throws std::logic_error.
    void popupPanel(const std::shared_ptr<Mediator>& mediator);
    // Takes the view off the layer and disposes the mediator. Only the
    // mediator registered under its name loses the entry and lowers the count,
    // so closing a stale mediator leaves a newer panel of its class alone.
    void popbackPanel(const std::shared_ptr<Mediator>& mediator);
    // Closes every panel whose class name is not kept. The closed mediators
    // keep their `isPop`; they are disposed and dropped.
    void removeAllPanel(const std::vector<std::string>& keep = {});

    // A sprite on top of the layer, outside the bookkeeping.
    void show(const std::shared_ptr<SubBase>& sub);
    void close(SubBase& sub);

private:
    PanelManager() = default;
    void requireParent() const;

    std::shared_ptr<rt::DisplayObjectContainer> mParent;
    std::map<std::string, std::shared_ptr<Mediator>> mPanelDicts;
    int panelNumb = 0;
};

}  // namespace engine
