/*
 * Adds action buttons, two reward texts and a growth value to the shared MapBuildDataRender
 * pop-up, and declares the hooks that lay them out and answer them. showRender takes the data the
 * pop-up is opened with, and onRespondHandler takes the detail. MapBuildOtherRender inherits all
 * of this and changes just the pop-up id.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/module/map/country/view/buildUI/MapBuildDataRender.h"

namespace game {

// The pop-up of a foreign city: profile, scout, rally and attack, and the
// captured heroes block once the detail reports captives.
class MapBuildNullRender : public MapBuildDataRender {
public:
    static constexpr const char* ID = "MapBuildNullRender";
    static constexpr double BUTTON_HEIGHT = 50;
    static constexpr double REWORD_GROWTH = 170;

    // Both sizes have defaults, so a derived class can construct it without arguments.
    // MapBuildOtherRender relies on this and sets its own _suspendId in its constructor body,
    // which runs after this one.
    explicit MapBuildNullRender(double width = 540, double height = 500);
    ~MapBuildNullRender() override;

    void showRender(const std::any& data) override;
    void onCollect() override;
    void onRespondHandler(const std::shared_ptr<MapBuildDataReceiveVo>& detail) override;

    // The accessors return references to the members, which start out null. Copy the pointer to
    // keep a button beyond the life of the pop-up.
    const std::shared_ptr<GreenButton>& profileBtn() const { return _profileBtn; }
    const std::shared_ptr<OperationButton>& scoutBtn() const { return _scoutBtn; }
    const std::shared_ptr<OperationButton>& rallyBtn() const { return _rallyBtn; }
    const std::shared_ptr<OperationButton>& attackBtn() const { return _attackBtn; }
    const std::shared_ptr<OperationButton>& capturedBtn() const { return _capturedBtn; }
    const std::shared_ptr<engine::JTextField>& rewordMoney() const { return _rewordMoney; }
    const std::shared_ptr<engine::JTextField>& rewordMeg() const { return _rewordMeg; }
    bool rewording() const { return _rewording; }

    void onProfileHandler();
    void onScontHandler();
    void onRallyHandler();
    void onAttackHandler();
    void onCapturedHandler();

protected:
    void initRender() override;
    void doLayout() override;
    virtual void reLayoutForReword(const std::string& bounty);
    // The top of the two rows of buttons.
    double buttonsTop() const;

private:
    std::shared_ptr<GreenButton> _profileBtn;
    std::shared_ptr<OperationButton> _scoutBtn;
    std::shared_ptr<OperationButton> _rallyBtn;
    std::shared_ptr<OperationButton> _attackBtn;
    std::shared_ptr<OperationButton> _capturedBtn;
    std::shared_ptr<engine::JTextField> _rewordMoney;
    std::shared_ptr<engine::JTextField> _rewordMeg;
    bool _rewording = false;
    double _rewordGrowth = 0;
};

}  // namespace game
