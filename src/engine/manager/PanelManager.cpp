#include "engine/manager/PanelManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/configs/StageConstants.h"
#include "engine/display/Mediator.h"
#include "engine/display/SubBase.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"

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

constexpr double DIM_ALPHA = 0.6;

// Under a shrunk panel, the rest of the stage is dimmed and takes the
// touches: the HUD around the panel is not there for a finger while it is open.
void dimAround(rt::DisplayObject& view, double stageWidth, double stageHeight) {
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&view);
    if (!container || container->getChildByName(PanelManager::DIM_NAME)) return;
    const double scale = view.scaleX();
    auto dim = std::make_shared<rt::Quad>(stageWidth / scale, stageHeight / scale, 0x000000);
    dim->setName(PanelManager::DIM_NAME);
    dim->setAlpha(DIM_ALPHA);
    dim->setX(-view.x() / scale);
    dim->setY(-view.y() / scale);
    container->addChildAt(dim, 0);
}

// The layouts are made for the landscape stage of their aspect class; a
// panel larger than the stage it opens on (a fixed-size one on an upright
// phone) shrinks to fit both ways, is centred and dims the stage around it.
// A panel that fits is left alone.
void fitToStage(rt::DisplayObject& view) {
    const double stageWidth = StageConstants::stageWidth, stageHeight = StageConstants::stageHeight;
    const rt::Rectangle frame = layoutFrame(view);
    if (stageWidth <= 0 || stageHeight <= 0 || frame.isEmpty()) return;
    const double scale = std::min({1.0, stageWidth / frame.width, stageHeight / frame.height});
    if (scale >= 1) return;
    view.setScaleX(scale);
    view.setScaleY(scale);
    // A rounding error must not move a panel that fills the stage a whole unit.
    const auto down = [](double value) { return std::floor(value + 1e-6); };
    view.setX(down((stageWidth - frame.width * scale) / 2 - frame.x * scale));
    view.setY(down((stageHeight - frame.height * scale) / 2 - frame.y * scale));
    dimAround(view, stageWidth, stageHeight);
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
