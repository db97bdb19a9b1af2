#include "engine/manager/PanelManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/configs/StageConstants.h"
#include "engine/display/Mediator.h"
#include "engine/display/SubBase.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace engine {
namespace {

std::unique_ptr<PanelManager>& slot() {
    static std::unique_ptr<PanelManager> manager;
    return manager;
}

// The frame a panel is laid out in: its background "bg" when it has one
// (labels may reach past it), else everything it draws.
rt::Rectangle layoutFrame(rt::DisplayObject& view) {
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&view);
    auto frame = container ? container->getChildByName("bg") : nullptr;
    return frame ? frame->getBounds(&view) : view.getBounds(&view);
}

// The layouts are made for the landscape stage of their aspect class; a
// panel larger than the stage it opens on (any of them on an upright phone)
// shrinks to fit both ways and is centred. A panel that fits is left alone.
void fitToStage(rt::DisplayObject& view) {
    const double stageWidth = StageConstants::stageWidth, stageHeight = StageConstants::stageHeight;
    const rt::Rectangle frame = layoutFrame(view);
    if (stageWidth <= 0 || stageHeight <= 0 || frame.isEmpty()) return;
    const double scale = std::min({1.0, stageWidth / frame.width, stageHeight / frame.height});
    if (scale >= 1) return;
    view.setScaleX(scale);
    view.setScaleY(scale);
    view.setX(std::floor((stageWidth - frame.width * scale) / 2 - frame.x * scale));
    view.setY(std::floor((stageHeight - frame.height * scale) / 2 - frame.y * scale));
}

// Takes a panel's view off the layer when it is there.
void takeOff(rt::DisplayObjectContainer& layer, const Mediator& mediator) {
    if (auto view = mediator.view(); view && view->parent() == &layer) layer.removeChild(view.get());
}

}  // namespace

PanelManager& PanelManager::instance() {
    if (!slot()) slot().reset(new PanelManager());
    return *slot();
}

void PanelManager::resetForTests() {
    slot().reset();
}

void PanelManager::requireParent() const {
    if (!mParent) throw std::logic_error("please initialize parent first!");
}

void PanelManager::initParent(std::shared_ptr<rt::DisplayObjectContainer> parent) {
    if (mParent) throw std::logic_error("Can not reinitialize parent!");
    if (!parent) throw std::invalid_argument("PanelManager.initParent: the panel layer is null");
    mParent = std::move(parent);
    mPanelDicts.clear();
}

bool PanelManager::hasPopupPanel(const std::string& className) const {
    return mPanelDicts.count(className) > 0;
}

std::shared_ptr<Mediator> PanelManager::getPanel(const std::string& className) const {
    auto it = mPanelDicts.find(className);
    return it == mPanelDicts.end() ? nullptr : it->second;
}

void PanelManager::popupPanel(const std::shared_ptr<Mediator>& mediator) {
    requireParent();
    auto view = mediator ? mediator->view() : nullptr;
    if (!view) throw std::logic_error("PanelManager.popupPanel: the mediator has no view (closed already?)");
    fitToStage(*view);
    mParent->addChild(view);
    mPanelDicts[mediator->className()] = mediator;
    ++panelNumb;
}

void PanelManager::popbackPanel(const std::shared_ptr<Mediator>& mediator) {
    requireParent();
    if (!mediator) return;
    takeOff(*mParent, *mediator);
    auto it = mPanelDicts.find(mediator->className());
    if (it != mPanelDicts.end() && it->second == mediator) {
        mPanelDicts.erase(it);
        panelNumb = std::max(0, panelNumb - 1);
    }
    mediator->dipsose();
}

void PanelManager::removeAllPanel(const std::vector<std::string>& keep) {
    requireParent();
    std::vector<std::string> closing;
    for (const auto& [name, mediator] : mPanelDicts)
        if (std::find(keep.begin(), keep.end(), name) == keep.end()) closing.push_back(name);
    int count = 0;
    for (const std::string& name : closing) {
        auto it = mPanelDicts.find(name);
        if (it == mPanelDicts.end()) continue;  // closed meanwhile by another panel's dispose
        std::shared_ptr<Mediator> mediator = it->second;
        takeOff(*mParent, *mediator);
        mPanelDicts.erase(it);
        mediator->dipsose();
        ++count;
    }
    panelNumb = std::max(0, panelNumb - count);
}

void PanelManager::show(const std::shared_ptr<SubBase>& sub) {
    requireParent();
    if (sub) mParent->addChild(sub);
}

void PanelManager::close(SubBase& sub) {
    requireParent();
    if (sub.parent() == mParent.get()) mParent->removeChild(&sub);
}

}  // namespace engine
