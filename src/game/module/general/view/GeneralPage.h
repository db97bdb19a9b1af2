#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/ITabPage.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IGeneralsList.h"
#include "runtime/display/Sprite.h"

namespace engine {
class JList;
}

namespace game {

// A tab of the generals screen: the owned generals in roster order (type 0)
// or every general kind by fragments held (type 1), four to a row. From its
// first showing it follows every roster change.
class GeneralPage : public rt::Sprite, public engine::ITabPage, public IGeneralsList {
public:
    GeneralPage(uint32_t type, double width, double height);

    bool isInited() const override { return _inited; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override;
    void updateGeneralsList() override;

    uint32_t type() const { return _type; }
    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

private:
    uint32_t _type;
    double _width, _height;
    bool _inited = false;
    std::shared_ptr<engine::JList> _list;
    InterFaceRegistration _registration;
};

}  // namespace game
