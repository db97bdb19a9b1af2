#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/alliance/interfaces/IAllianceItemSign.h"
#include "game/module/alliance/interfaces/IAllianceMemberInfo.h"

namespace game {

class AllianceShopShowList;
class GoodsVo;

// The honor shop's goods of one item sub-type under the category tabs. It
// lists at a sub-type change, and at a change of the wishes when the shop's
// offers changed since; otherwise a change of the wishes reads again only
// the wishes of the rows in use.
class AllianceShopShowPage : public engine::ViewBaseSkin,
                             public IAllianceItemSign,
                             public IAllianceMemberInfo {
public:
    static constexpr double ROW_HEIGHT = 120;

    AllianceShopShowPage(double width, double height) : ViewBaseSkin(width, height) {}

    uint32_t subType() const { return _subType; }
    // A new sub-type lists again.
    void setSubType(uint32_t value);

    void update() override;
    void updateInfo(const AllianceMemberReceiveVo* record) override;

    const std::vector<std::string>& goods() const { return *_goods; }
    const std::shared_ptr<AllianceShopShowList>& list() const { return _list; }

    void dispose() override;

protected:
    void initilize() override;

private:
    uint32_t _subType = 0;
    // The sub-type and the shop's revision the goods were listed for.
    uint32_t _listedSubType = 0;
    uint64_t _listedRevision = 0;
    bool _listed = false;
    // Shared with the rows, which read their good by position.
    std::shared_ptr<std::vector<std::string>> _goods = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<AllianceShopShowList> _list;
    InterFaceRegistration _registration;
};

}  // namespace game
