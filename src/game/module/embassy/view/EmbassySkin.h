#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace game {

class EmbassyDeatailPage;
class EmbassyPage;

// The embassy's panel view under the building band: the reinforcements
// stationed in the city and, in place of the list, the troops of one of
// them; back from the troops returns to the list. Without an alliance only
// a line asking the player to join one.
class EmbassySkin : public BuildingBaseSkin {
public:
    EmbassySkin();
    ~EmbassySkin() override;

    void setBuildLevel(uint32_t value) { _buildLevel = value; }
    void setBuildType(uint32_t value) { _buildType = value; }
    void onHelp() override;
    // Shows the troops of that march in place of the list.
    void onClickDeatailHandler(const std::string& marchId);

    const std::shared_ptr<EmbassyPage>& page() const { return _page; }
    const std::shared_ptr<EmbassyDeatailPage>& detailPage() const { return _detail; }
    const std::shared_ptr<engine::JTextField>& joinText() const { return _joinText; }

    void dispose() override;

protected:
    void initialize() override;

private:
    uint32_t _buildLevel = 0;
    uint32_t _buildType = 0;
    std::shared_ptr<EmbassyPage> _page;
    std::shared_ptr<EmbassyDeatailPage> _detail;
    std::shared_ptr<engine::JTextField> _joinText;
    rt::ScopedListener _backListener;
};

}  // namespace game
