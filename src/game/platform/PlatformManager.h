#pragma once

#include <memory>
#include <optional>

#include "game/platform/IPlatform.h"
#include "game/platform/vo/PaymentVo.h"

namespace game {

// The one facade of the channel SDK: `initialize` picks the adapter of the
// build's platform code, and every operation is forwarded to it; without an
// adapter every operation does nothing.
class PlatformManager : public IPlatform {
public:
    static PlatformManager& getInstance();
    // A fresh instance holding `adapter`, none by default (tests).
    static void resetForTests(std::shared_ptr<IPlatform> adapter = nullptr);

    // Picks the adapter for GameConfig::PLATFORM (`getCurPlatform` of PlatformLogic).
    void initialize();

    void sdkInit(ReadyCallback initFun) override;
    void sdkInfoResult(const rt::Value& result) override;
    void sdkBackLogin(BackLoginCallback backLoginFun) override;
    void sdkLogin() override;
    void sdkLoginOut() override;
    void sdkPay() override;
    void sdkCharge() override;
    void sdkCenter() override;
    void sdkShowFloatView() override;
    void sdkHideFloatView() override;
    void sdkExit(bool isShow = true) override;
    void setRoleData() override;
    void setStepRoleData() override;
    void setData(const std::string& key, const rt::Value& value) override;
    void sdkUpdateInfo() override;

    // The adapter in use, or null.
    const std::shared_ptr<IPlatform>& platform() const { return _platform; }
    // The SDK has reported itself ready; written by the adapters, never back to false.
    bool inited() const { return _inited; }
    void setInited(bool value) { _inited = value; }
    // The app is in the foreground.
    bool platformStateResume() const { return _platformStateResume; }
    void setPlatformStateResume(bool value) { _platformStateResume = value; }
    // The purchase most recently handed to the adapter.
    const std::optional<PaymentVo>& paymentVo() const { return _paymentVo; }
    void setPaymentVo(PaymentVo vo) { _paymentVo = std::move(vo); }

private:
    PlatformManager() = default;
    // The adapter is held for the call: an operation may reach code that resets the facade (tests).
    template <typename Call>
    void forward(Call call) {
        std::shared_ptr<IPlatform> adapter = _platform;
        if (adapter) call(*adapter);
    }

    std::shared_ptr<IPlatform> _platform;
    std::optional<PaymentVo> _paymentVo;
    bool _inited = false;
    bool _platformStateResume = false;
};

}  // namespace game
