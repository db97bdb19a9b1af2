#pragma once

#include <memory>

#include "engine/display/ITabPage.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/alliance/interfaces/IAllianceItemSign.h"

namespace engine {
class JOpenList;
}

namespace game {

// One shop record of the alliance: the members' contribution totals (kind
// 1) or the purchases (kind 2). Its first selection asks the record; it
// shows what the store holds at every notice, so a record sent in several
// frames shows at its last.
class AllianceRecordPage : public engine::ViewBaseSkin, public engine::ITabPage, public IAllianceItemSign {
public:
    static constexpr uint32_t PAGE_SIZE = 999;

    AllianceRecordPage(int kind, double width, double height) : ViewBaseSkin(width, height), _kind(kind) {}

    bool isInited() const override { return _inited; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override;

    void update() override;

    int kind() const { return _kind; }
    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }

    void dispose() override;

private:
    int _kind;
    bool _inited = false;
    std::shared_ptr<engine::JOpenList> _list;
    InterFaceRegistration _registration;
};

}  // namespace game
