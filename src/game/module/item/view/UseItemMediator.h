#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/customUI/mediator/PanelMediator.h"
#include "game/module/item/data/UseIdObj.h"
#include "game/module/item/data/UseItemHeader.h"
#include "game/module/item/view/UseItemSkin.h"
#include "game/module/noob/interfaces/INoob.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class UseItemRender;
struct UseItemReport;

// The one panel through which the client spends items: the gold-shop
// offers and bag stacks of an item sort and effect type. For sorts 201 and
// 202 it speeds up one running job (`targetId`), offers the free finish of
// a building job when it is due, and closes once the job is gone; for the
// other sorts a row's item goes to `useFunc`, or to the default use.
// Callers open it with "add_panel".
class UseItemMediator : public PanelMediator, public INoob {
public:
    using UseFunc = UseItemSkin::UseFunc;

    explicit UseItemMediator(uint32_t sort, uint32_t effecttype = 0, std::optional<UseIdObj> targetId = {},
                             UseFunc useFunc = {}, std::optional<UseItemHeader> spicalType = {});

    uint32_t sort() const { return _sort; }
    uint32_t effecttype() const { return _effecttype; }
    const std::shared_ptr<UseItemSkin>& skinView() const { return _skin; }

    // What a row asks for: the gold check, then the use or the speed-up.
    void onUse(const UseItemReport& report);

    // The tutorial's use-a-speed-up steps: the first held row of their item.
    std::string noobId() const override;
    bool startStep(const std::string& style) override;
    void doStep() override;
    bool isPanel() const override { return true; }

    void dipsose() override;

protected:
    void initialize() override;

private:
    UseItemMediator(std::shared_ptr<UseItemSkin> skin, uint32_t sort, uint32_t effecttype,
                    std::optional<UseIdObj> targetId, UseFunc useFunc,
                    std::optional<UseItemHeader> spicalType);
    void onQueueUpdate();
    void close();
    std::shared_ptr<UseItemRender> noobRow() const;

    std::shared_ptr<UseItemSkin> _skin;
    uint32_t _sort;
    uint32_t _effecttype;
    std::optional<UseIdObj> _targetId;
    UseFunc _useFunc;
    std::optional<UseItemHeader> _spicalType;
    rt::ScopedListener _queueListener;
};

}  // namespace game
