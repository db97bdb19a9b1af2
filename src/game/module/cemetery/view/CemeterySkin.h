#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/cemetery/interfaces/ICemeterItem.h"
#include "game/net/core/UInt64.h"

namespace engine {
class JOpenList;
class JTextField;
}  // namespace engine

namespace game {

class CemeteryBg;

// The cemetery's panel view: the header decoration over the building's
// info area, the revival note in a text box, and the graveyard's list in
// the store's order, built on every `ICemeterItem` update (the answer to
// the panel's request), not before. The content
// reaches 100 px lower than other building panels': it has no upgrade area.
class CemeterySkin : public BuildingBaseSkin, public ICemeterItem {
public:
    static constexpr uint32_t CONTENT_GROWTH = 100;
    static constexpr double NOTE_HEIGHT = 70;
    static constexpr double LIST_MARGIN = 6;

    explicit CemeterySkin(const UInt64& playerId = UInt64());
    ~CemeterySkin() override;

    void updateCemeterItem() override;
    void setBuildLevel(uint32_t value) { _buildLevel = value; }
    void setBuildType(uint32_t value) { _buildType = value; }
    void onHelp() override;

    const UInt64& playerId() const { return _playerId; }
    void setPlayerId(const UInt64& value) { _playerId = value; }
    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }
    const std::shared_ptr<CemeteryBg>& header() const { return _header; }
    const std::shared_ptr<engine::JTextField>& note() const { return _note; }

    void dispose() override;

protected:
    void initialize() override;

private:
    UInt64 _playerId;
    uint32_t _buildLevel = 0;
    uint32_t _buildType = 0;
    std::shared_ptr<CemeteryBg> _header;
    std::shared_ptr<engine::JTextField> _note;
    std::shared_ptr<engine::JOpenList> _list;
    InterFaceRegistration _registration;
};

}  // namespace game
