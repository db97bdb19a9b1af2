// The mail views over the sample UI pack and the sample's words: mail
// headers filed into the store, the player search's answers, and readers of
// the mail requests the client wrote.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "game/data/vo/UserNameInfo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ISearchName.h"
#include "game/module/city/panel/CityPanelFixture.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/mail/interfaces/IMail.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/utils/WordUtils.h"
#include "runtime/codec/XmlTree.h"

namespace mailview {

// One request as the client wrote it: protocol, action and the frame's bytes.
struct Request {
    uint32_t protocol = 0;
    uint32_t action = 0;
    std::vector<uint8_t> bytes;

    uint32_t u32(size_t at) const {
        return at + 4 <= bytes.size() ? uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 |
                                            uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 3]) << 24
                                      : 0;
    }
    // A zero-padded text field.
    std::string text(size_t at, size_t width) const {
        std::string out;
        for (size_t i = at; i < at + width && i < bytes.size() && bytes[i] != 0; ++i)
            out.push_back(char(bytes[i]));
        return out;
    }
    // 5128: the receiver id and the three texts.
    uint32_t receiverId() const { return u32(8); }
    std::string receiver() const { return text(24, 32); }
    std::string title() const { return text(56, 64); }
    std::string content() const { return text(120, 384); }
};

class MailViewFixture : public citypanel::CityPanelFixture {
protected:
    void SetUp() override {
        CityPanelFixture::SetUp();
        if (IsSkipped()) return;
        game::MailData::getInstance().clearAll();
        engine::Pools::languageWord = std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<w><a>foe</a></w>"));
        game::WordUtils::resetForTests();
    }
    void TearDown() override {
        game::MailData::getInstance().clearAll();
        game::WordUtils::resetForTests();
        engine::Pools::languageWord.reset();
        CityPanelFixture::TearDown();
    }
    std::string languageXml() const override { return citypanel::sampleTextXml(); }

    // A header filed into its own list (and the saved list when saved), with the list's total.
    static std::shared_ptr<game::MailListInfoVo> file(uint32_t id, uint32_t subType, uint32_t status = 1,
                                                      const std::string& title = "Subject",
                                                      const std::string& content = "Hello there",
                                                      const std::string& sender = "Ann") {
        auto vo = std::make_shared<game::MailListInfoVo>();
        vo->idMail = game::UInt64(id, 0);
        vo->sSubType = subType;
        vo->sStatus = status;
        vo->nSendTime = 1425459903;
        vo->idSender = 70000 + id;
        vo->szSender = sender;
        vo->szTitle = title;
        vo->szContent = content;
        auto& box = game::MailData::getInstance();
        box.add(vo, true);
        if (status & game::MailListInfoVo::STATUS_SAVED) box.addSaveInfo(vo);
        return vo;
    }
    static void total(uint32_t type, uint32_t value) {
        game::MailData::getInstance().setTypeTotal(type, value);
    }
    static void mailChanged() { game::InterFaceManager::getInstance().update(&game::IMail::update); }
    static void found(std::vector<std::pair<uint32_t, std::string>> players) {
        std::vector<std::shared_ptr<game::UserNameInfo>> list;
        for (const auto& [id, name] : players) {
            auto info = std::make_shared<game::UserNameInfo>();
            info->idUser = id;
            info->szName = name;
            list.push_back(info);
        }
        game::InterFaceManager::getInstance().update(&game::ISearchName::update, list);
    }
    // The requests written so far, waiting for `count` frames.
    static std::vector<Request> written(const nettest::LoopbackGameConnection& server, size_t count) {
        std::vector<Request> out;
        for (const auto& bytes : server.frames(count))
            if (bytes.size() >= 6)
                out.push_back({uint32_t(bytes[2] | bytes[3] << 8), uint32_t(bytes[4] | bytes[5] << 8),
                               std::vector<uint8_t>(bytes.begin(), bytes.end())});
        return out;
    }
};

}  // namespace mailview
