/*
 * Hands itself to the panel manager; show needs an existing shared_ptr owner, or shared_from_this
 * throws.
 */
#include "engine/display/SubBase.h"

#include <memory>

#include "engine/manager/PanelManager.h"

namespace engine {

void SubBase::show() {
    PanelManager::instance().show(std::static_pointer_cast<SubBase>(shared_from_this()));
}

void SubBase::close() {
    PanelManager::instance().close(*this);
}

}  // namespace engine
