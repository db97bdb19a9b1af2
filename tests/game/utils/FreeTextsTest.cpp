// Every free text a player writes as a sentence (an alliance description, a
// room's and the alliance chat's welcome, an error report, a signature):
// a sentence with spaces and commas is sent as typed, a listed word is still
// refused with the form's toast, and nothing is sent for it. Names (rooms,
// alliances) keep the strict check; their own tests hold it, as the bookmark
// dialog's test holds its lenient one.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../module/city/panel/CityPanelFixture.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "game/common/MiniItems.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/suspend/JtextSuspend.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/alliance/net/AllianceCreateInfo.h"
#include "game/module/alliance/view/AllianceSubManagerChangeNamePage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerWriteDes.h"
#include "game/module/chat/net/ChatRoom.h"
#include "game/module/chat/view/manage/ChatManagePage.h"
#include "game/module/chat/view/room/ChatCreateRoomPage.h"
#include "game/module/information/view/InformationActions.h"
#include "game/module/more/view/errorReport/ErrorReportMediator.h"
#include "game/module/more/view/errorReport/ErrorReportSkin.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/utils/WordUtils.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "runtime/controls/TextInputMethod.h"

namespace {

using Request = std::pair<uint32_t, uint32_t>;

class FreeTextsTest : public citypanel::CityPanelFixture {
public:
    void SetUp() override {
        CityPanelFixture::SetUp();
        if (IsSkipped()) return;
        engine::Pools::languageWord = std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<w><a>bad</a></w>"));
        game::WordUtils::resetForTests();
        game::HintView::resetForTests();
    }
    void TearDown() override {
        engine::JAlert::closeAll();
        for (const auto& dispose : _disposers) dispose();
        _disposers.clear();
        game::HintView::resetForTests();
        engine::Pools::languageWord.reset();
        game::WordUtils::resetForTests();
        CityPanelFixture::TearDown();
    }
    std::string languageXml() const override { return citypanel::sampleTextXml(); }

    // Typed as the keyboard would, and the field left, as the player leaves it.
    static void type(rt::TextInput& input, const std::string& text) {
        input.setFocus();
        input.setText("");
        rt::TextInputMethod::commitText(text);
        input.clearFocus();
    }
    // The requests written since the last call, after `count` more arrived (or none, at once).
    std::vector<Request> sentSinceLast(size_t count) {
        const auto all = requests(server, _taken + count);
        std::vector<Request> out(all.begin() + long(std::min(_taken, all.size())), all.end());
        _taken = all.size();
        return out;
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& hint : game::HintView::saveArray()) out.push_back(hint.words);
        game::HintView::resetForTests();
        return out;
    }
    // A page made for the test, disposed at its end.
    template <typename Page>
    std::shared_ptr<Page> keep(std::shared_ptr<Page> page) {
        // On the window layer, as its panel shows it, in place of the form before it.
        windows->removeChildren();
        windows->addChild(page);
        _disposers.emplace_back([page] { page->dispose(); });
        return page;
    }
    // The management page's welcome of a room or of the alliance chat, asked
    // for as it opens; it is saved as the player leaves the field.
    std::function<void(const std::string&)> welcomeOf(uint32_t kind, uint32_t roomId) {
        auto page = keep(engine::ViewBaseSkin::create<game::ChatManagePage>(nullptr, 640.0, 620.0));
        page->setType(kind);
        page->setRoomId(roomId);
        page->showWelcome();
        sentSinceLast(1);
        return [page](const std::string& text) { type(*page->welcomeInput(), text); };
    }
    using CityPanelFixture::openPanel;
    using CityPanelFixture::tap;

    nettest::LoopbackGameConnection server;

private:
    size_t _taken = 0;
    std::vector<std::function<void()>> _disposers;
};

// Where a free text is typed and confirmed, as its form takes it.
struct FreeText {
    const char* what;
    // Opens the form (its opening requests are taken first) and returns the
    // step that types a text and confirms it.
    std::function<std::function<void(const std::string&)>(FreeTextsTest&)> open;
    Request sent;
    std::string refusal;
};

TEST_F(FreeTextsTest, EverySentenceAPlayerWritesIsSentWithSpacesAndCommasAndAListedWordIsStillRefused) {
    using game::TypeTexts;
    constexpr uint32_t ROOM_ID = 17;
    const std::vector<FreeText> texts = {
        {"the alliance description",
         [](FreeTextsTest& t) -> std::function<void(const std::string&)> {
             auto page = t.keep(engine::ViewBaseSkin::create<game::AllianceSubManagerWriteDes>(600.0, 600.0));
             return [page](const std::string& text) {
                 type(*page->input(), text);
                 tap(page->confirmButton());
             };
         },
         {game::Protocol::ALLIANCE_CREATE,
          game::AllianceCreateActionType::MSG_ALLIANCE_OPT_ACTION_ANNOUNCE_SET},
         game::AllianceSubManagerChangeNamePage::REFUSED},
        {"a new room's welcome",
         [](FreeTextsTest& t) -> std::function<void(const std::string&)> {
             auto form =
                 t.keep(engine::ViewBaseSkin::create<game::ChatCreateRoomPage>(nullptr, 540.0, 620.0));
             form->setType(game::ChatCreateRoomPage::CREATE);
             return [form](const std::string& text) {
                 type(*form->nameInput(), "Harbour");
                 type(*form->welcomeInput(), text);
                 tap(form->confirmButton());
             };
         },
         {game::Protocol::CHAT_ROOM, game::RoomActionType::MSG_ROOM_ACTION_CREATE},
         game::ChatCreateRoomPage::WELCOME_REFUSED},
        {"a room's welcome",
         [](FreeTextsTest& t) { return t.welcomeOf(game::ChatManagePage::ROOM, ROOM_ID); },
         {game::Protocol::CHAT_ROOM, game::RoomActionType::MSG_ROOM_ACTION_SALUTATORY_SET},
         game::ChatManagePage::WELCOME_REFUSED},
        {"the alliance chat's welcome",
         [](FreeTextsTest& t) { return t.welcomeOf(game::ChatManagePage::ALLIANCE, 0); },
         {game::Protocol::ALLIANCE_CREATE, game::AllianceCreateInfoReceive::WELCOME_SET},
         game::ChatManagePage::WELCOME_REFUSED},
        {"an error report",
         [](FreeTextsTest& t) -> std::function<void(const std::string&)> {
             auto panel = engine::Mediator::create<game::ErrorReportMediator>();
             engine::Pools::eventDispatcher->dispatchEventWith(
                 game::ViewManager::ADD_PANEL, false, std::static_pointer_cast<engine::Mediator>(panel));
             auto open = t.openPanel<game::ErrorReportMediator>();
             return [open](const std::string& text) {
                 ASSERT_TRUE(open);
                 type(*open->skin()->input(), text);
                 tap(open->skin()->sendButton());
             };
         },
         {game::Protocol::MINI_ITEMS, game::MiniItemsActionType::ACTION_REPORT_WRITE},
         game::ErrorReportSkin::REFUSED},
        {"a signature",
         [](FreeTextsTest&) -> std::function<void(const std::string&)> {
             return [](const std::string& text) {
                 game::InformationActions::editSignature();
                 auto alert = engine::JAlert::getAlertById(game::JtextSuspend::RENDER_ID);
                 ASSERT_TRUE(alert);
                 auto dialog = std::dynamic_pointer_cast<game::JtextSuspend>(alert->itemRender());
                 ASSERT_TRUE(dialog);
                 type(*dialog->desText(), text);
                 tap(dialog->confirmButton());
                 engine::JAlert::closeAll();
             };
         },
         {game::Protocol::MINI_ITEMS, game::MiniItemsActionType::ACTION_SIGNATURE_SET},
         TypeTexts::word("alliance.hasJoinAlliance.allianceError")},
    };
    for (const FreeText& text : texts) {
        SCOPED_TRACE(text.what);
        const auto enter = text.open(*this);
        toasts();
        // The refusal first: a sent form locks until its answer, which no peer gives here.
        enter("Hold the gate, BAD friends");
        EXPECT_EQ(toasts(), std::vector<std::string>{text.refusal});
        EXPECT_TRUE(sentSinceLast(0).empty()) << "a listed word is refused";
        enter("Hold the gate, friends");
        EXPECT_TRUE(toasts().empty());
        EXPECT_EQ(sentSinceLast(1), std::vector<Request>{text.sent}) << "a sentence is sent";
    }
}

}  // namespace
