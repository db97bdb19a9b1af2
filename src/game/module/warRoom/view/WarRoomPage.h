#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/ITabPage.h"
#include "runtime/display/Sprite.h"

namespace engine {
class JList;
class JTextField;
}  // namespace engine

namespace game {

// One tab of the rally views: the attack ("force") or the defence
// ("defense") rallies of the store, with a line over the list while it is
// empty. It shows the store's own lists as they stand at each refresh.
class WarRoomPage : public rt::Sprite, public engine::ITabPage {
public:
    static constexpr const char* FORCE = "force";
    static constexpr const char* DEFENSE = "defense";

    WarRoomPage(std::string type, double width, double height);
    ~WarRoomPage() override;

    bool isInited() const override { return _inited; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override;

    // 0 the attack list, 1 the defence list.
    void refreshList(uint32_t kind);

    const std::string& type() const { return _type; }
    const std::shared_ptr<engine::JList>& list() const { return _list; }
    const std::shared_ptr<engine::JTextField>& emptyText() const { return _empty; }

    void dispose() override;

private:
    std::string _type;
    double _width;
    double _height;
    bool _inited = false;
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<engine::JTextField> _empty;
};

}  // namespace game
