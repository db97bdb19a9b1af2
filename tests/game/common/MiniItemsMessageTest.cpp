// The small-item reply 5009: which results refuse, and what the pushes that
// answer no request (a mail's items, a ranking's prizes, the first king)
// still deliver whatever their result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/MiniItems.h"
#include "game/data/datas/OpenServiceKingData.h"
#include "game/interfaces/IMiniItems.h"
#include "game/interfaces/IOpenServiceKing.h"
#include "game/module/support/FeatureReplyFixture.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"

namespace {

using featuretest::Bytes;
using A = game::MiniItemsActionType;

// Both interfaces write into one list, so a case also checks the order between them: the first
// king's push must reach IOpenServiceKing before IMiniItems.
class Observers : public game::IMiniItems, public game::IOpenServiceKing {
public:
    void updateMiniItems(const game::MiniItemsReceiveVo& vo) override {
        calls.push_back("IMiniItems(" + std::to_string(vo.sAction) + ", " + std::to_string(vo.items.size()) +
                        ")");
    }
    void updateOpenServiceKing() override { calls.push_back("IOpenServiceKing"); }
    std::vector<std::string> calls;
};

// The count is the byte length of the text, so the two fields of the record agree, with 0 for an
// empty text. The result is handed to replyOf beside the record, not set in it.
Bytes miniItems(uint32_t action, uint32_t result, uint32_t data1, const std::string& text) {
    game::MiniItemsReceiveVo vo;
    vo.nData1 = data1;
    vo.szContent = text;
    vo.sCount = static_cast<uint32_t>(text.size());
    return nettest::replyOf(action, result, vo);
}

class MiniItemsMessageTest : public featuretest::FeatureReplyFixture {
protected:
    void SetUp() override {
        FeatureReplyFixture::SetUp();
        game::OpenServiceKingData::getInstance().dataDispose();
        game::InterFaceManager::getInstance().add(&observers);
    }
    // The interface manager was given a pointer to a member of this fixture, so the observer is
    // taken out before the fixture is destroyed.
    void TearDown() override {
        game::InterFaceManager::getInstance().remove(&observers);
        FeatureReplyFixture::TearDown();
    }
    // A refusal with result 1 is expected to show the result1 text under protocol5009, and a
    // report that is taken toasts tempWord264.
    std::string languageXml() const override {
        return R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <errorCode><protocol5009><result1>Not now</result1></protocol5009></errorCode>
  <tempWord264>Thanks</tempWord264>
</language>)";
    }
    Observers observers;
};

TEST_F(MiniItemsMessageTest, OnlyTheAnswersToAReportOrASignatureAreRefusedByTheirResult) {
    struct Case {
        std::string what;
        Bytes body;
        std::vector<std::string> calls;
        std::string error;
        std::vector<std::string> toasts;
        std::string signature;
        uint32_t king;
    };
    // The pushes carry result 1 as well, the same value that refuses a report or a signature, so
    // the action alone decides. Items are counted between "&" signs: two entries give 2, while
    // "Orin" and even an empty text give 1. The refused signature is a bare header, so a refusal
    // must be handled without reading a record.
    const Case cases[] = {
        {"a mail's items",
         miniItems(A::ACTION_MAIL_ITEM, 1, 0, "300001_0_0_5&300002_0_0_1"),
         {"IMiniItems(1, 2)"},
         "",
         {},
         "old",
         0},
        {"a ranking's prizes",
         miniItems(A::ACTION_TOP_LIST_PRIZE, 1, 0, "300001_0_0_5"),
         {"IMiniItems(2, 1)"},
         "",
         {},
         "old",
         0},
        {"the first king",
         miniItems(A::ACTION_FIRST_KING, 1, 1234, "Orin"),
         {"IOpenServiceKing", "IMiniItems(5, 1)"},
         "",
         {},
         "old",
         1234},
        {"a refused report", miniItems(A::ACTION_REPORT_WRITE, 1, 0, ""), {}, "Not now", {}, "old", 0},
        {"a report taken",
         miniItems(A::ACTION_REPORT_WRITE, 0, 0, ""),
         {"IMiniItems(3, 1)"},
         "",
         {"Thanks"},
         "old",
         0},
        {"a refused signature", header(A::ACTION_SIGNATURE_SET, 1), {}, "Not now", {}, "old", 0},
        {"a signature set",
         miniItems(A::ACTION_SIGNATURE_SET, 0, 0, "new"),
         {"IMiniItems(4, 1)"},
         "",
         {},
         "new",
         0},
    };
    // The cases share singletons, so the calls, hints, king and signature are put back before each
    // reply. Starting from "old" shows whether a reply touched the signature.
    for (const Case& c : cases) {
        observers.calls.clear();
        game::HintView::resetForTests();
        game::OpenServiceKingData::getInstance().dataDispose();
        game::CityData::player->szSignature = "old";
        receive(game::Protocol::MINI_ITEMS, c.body);
        EXPECT_EQ(observers.calls, c.calls) << c.what;
        EXPECT_EQ(errorShown(), c.error) << c.what;
        EXPECT_EQ(toasts(), c.toasts) << c.what;
        EXPECT_EQ(game::CityData::player->szSignature, c.signature) << c.what;
        // After dataDispose the king's id reads 0, so a 0 here means the reply stored none.
        EXPECT_EQ(game::OpenServiceKingData::getInstance().vo()->kingId, c.king) << c.what;
    }
}

}  // namespace
