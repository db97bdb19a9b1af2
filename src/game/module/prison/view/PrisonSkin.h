#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/BuildingBaseSkin.h"

namespace game {

class ExplainBg;
class PrisonContentPage;

// The prison's panel view under the building band: the prisoner list on a
// framed background. Its help opens the prison's building detail.
class PrisonSkin : public BuildingBaseSkin {
public:
    PrisonSkin();
    ~PrisonSkin() override;

    void setBuildLevel(uint32_t value) { _buildLevel = value; }
    void setBuildType(uint32_t value) { _buildType = value; }
    void onHelp() override;

    const std::shared_ptr<PrisonContentPage>& page() const { return _page; }

    void dispose() override;

protected:
    void initialize() override;

private:
    uint32_t _buildLevel = 0;
    uint32_t _buildType = 0;
    std::shared_ptr<ExplainBg> _frame;
    std::shared_ptr<PrisonContentPage> _page;
};

}  // namespace game
