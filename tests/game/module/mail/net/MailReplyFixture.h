#pragma once

// The fixture of the mail message tests: fresh stores, the configured
// texts of a system sender and of a report template, and a recorder of the
// mail box, mail reader and mail writer notifications.

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/configs/database/vo/ConfigTextCfgVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/mail/interfaces/IMail.h"
#include "game/module/mail/interfaces/IReadMail.h"
#include "game/module/mail/net/MailReadWrite.h"
#include "game/net/support/ReplyFrames.h"

namespace mailtest {

using nettest::Bytes;
using nettest::WireBytes;
using Calls = std::vector<std::string>;

inline const char* const kMailLanguage = R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <tempWord6>Error (</tempWord6>
  <errorCode><protocol5128><result4>That mail is gone</result4></protocol5128></errorCode>
  <no>None</no>
</language>)";

// Records "IMail", "IReadMail(mail id)" for an opened mail, "IReadMail(body)"
// for a report body, keeping the last mail and body.
class MailNotifications : public game::IMail, public game::IReadMail {
public:
    MailNotifications() { game::InterFaceManager::getInstance().add(this); }
    ~MailNotifications() override { game::InterFaceManager::getInstance().remove(this); }
    MailNotifications(const MailNotifications&) = delete;
    MailNotifications& operator=(const MailNotifications&) = delete;

    Calls take() { return std::exchange(calls, {}); }

    void update() override { calls.push_back("IMail"); }
    void update(const game::MailReadWriteReceiveVo* vo, const std::any& report) override {
        if (vo) {
            mail = *vo;
            calls.push_back("IReadMail(" + vo->idData1.toString() + ")");
        } else {
            body = report;
            calls.push_back("IReadMail(body)");
        }
    }

    Calls calls;
    game::MailReadWriteReceiveVo mail;
    std::any body;
};

class MailReplyTest : public nettest::ReplyFrames {
protected:
    std::string namesXml() const override {
        return "<names><sys>Herald</sys><tpl>Report of 【100%s】</tpl></names>";
    }
    void SetUp() override {
        SetUpReplies(kMailLanguage);
        configText(5002, "sys");
        configText(3100, "tpl");
        notes = std::make_unique<MailNotifications>();
    }
    void TearDown() override {
        notes.reset();
        ReplyFrames::TearDown();
    }
    void configText(uint32_t id, const char* key) {
        game::ConfigTextCfgVo row;
        row.id = id;
        row.text = key;
        store->configText.add(row.id, row);
    }
    static game::MailData& box() { return game::MailData::getInstance(); }

    std::unique_ptr<MailNotifications> notes;
};

}  // namespace mailtest
