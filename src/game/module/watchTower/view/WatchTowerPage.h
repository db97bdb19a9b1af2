#pragma once

#include <cstdint>
#include <memory>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IWatchTowerPage.h"
#include "runtime/display/Sprite.h"

namespace engine {
class JList;
class JTextField;
}  // namespace engine

namespace game {

// The watchtower's list of incoming marches, one row per march of the
// watchtower store in its order, none below watchtower level 3. It stays
// empty until the first push of the list. An empty list says why: the level
// too low to see marches, or none on its way once the list has come.
class WatchTowerPage : public rt::Sprite, public IWatchTowerPage {
public:
    static constexpr uint32_t LIST_LEVEL = 3;

    WatchTowerPage(double width, double height);
    ~WatchTowerPage() override;

    // Rebuilds the list; the argument is not used.
    void update(int32_t type) override;

    // Shows the reason of an empty list for the watchtower level as it stands now.
    void refreshHint();

    const std::shared_ptr<engine::JList>& list() const { return _list; }
    const std::shared_ptr<engine::JTextField>& hint() const { return _hint; }

    void dispose() override;

private:
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<engine::JTextField> _hint;
    bool _listed = false;
    InterFaceRegistration _registration;
};

}  // namespace game
