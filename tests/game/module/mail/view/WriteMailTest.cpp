// The mail writer: its send checks in their order, masking, the receiver's
// look-up and its colours, a send while a look-up is pending, the back
// button's question, and the close as soon as the mail is sent.

#include <gtest/gtest.h>
#include <string>

#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/STextField.h"
#include "game/SystemInitNetLogic.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/city/panel/PanelFinger.h"
#include "game/module/mail/view/MailViewFixture.h"
#include "game/module/mail/view/WriteMailMediator.h"
#include "game/module/mail/view/write/WriteMailSkin.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace mailview {
namespace {

using game::TypeTexts;
using game::WriteMailMediator;
using game::WriteMailSkin;

// Drives the mail writer through its skin and looks at what reaches a loopback game server and
// which dialog opens. Most tests run the same path: open() shows the panel, write() fills the
// fields, found() delivers a look-up's answer, skin.send() runs the checks, and written() reads
// the requests. Leaving the receiver field already sends a look-up, so the tests count that
// request before they look for a mail. Dialogs are answered with press(), and the tests of the
// back button use the panel finger.
class WriteMailTest : public MailViewFixture {
protected:
    void SetUp() override {
        MailViewFixture::SetUp();
        // If the base skipped the test, the window and alert layers used below may not exist.
        if (IsSkipped()) return;
        finger = std::make_unique<citypanel::PanelFinger>(windows, alerts, [this] { frame(); });
    }
    void TearDown() override {
        // The finger was made from the base's layers and a callback into this fixture, so it goes
        // before the base takes them down.
        finger.reset();
        MailViewFixture::TearDown();
    }
    // Opens the writer by the same ADD_PANEL event that opens panels in the game. The prepare step
    // runs before the event, so that a given name, subject or alliance is in place when the panel
    // first shows. The result comes from the open panels, so it is null if the writer did not
    // open.
    std::shared_ptr<WriteMailMediator> open(const std::function<void(WriteMailMediator&)>& prepare = {}) {
        auto writer = engine::Mediator::create<WriteMailMediator>();
        if (prepare) prepare(*writer);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(writer));
        frame();
        return openPanel<WriteMailMediator>();
    }
    // Gives an empty string when no dialog is open, so comparing with "" also checks that none has
    // appeared.
    static std::string dialogText() {
        auto render = dialog();
        return render && render->content() ? render->content()->text() : std::string();
    }
    // Fills the fields in a player's order. focuseOut() stands for leaving the receiver field and
    // starts the look-up; with an empty receiver none goes out.
    static void write(WriteMailSkin& skin, const std::string& receiver, const std::string& subject,
                      const std::string& content) {
        skin.receiverInput()->setText(receiver);
        skin.focuseOut();
        skin.subjectInput()->setText(subject);
        skin.contentInput()->setText(content);
    }

    std::unique_ptr<citypanel::PanelFinger> finger;
};

// The cases follow the order of the checks: each one passes the checks before its own and fails
// there, and the last passes them all. Only that one may put a mail on the connection.
TEST_F(WriteMailTest, TheSendChecksComeInTheirOrderAndEachStopsTheMail) {
    const std::string longContent(130, 'x');
    std::string wide;
    // Each character takes three bytes in UTF-8, so 150 of them keep the field's limit of 150
    // characters and still fail the limit in bytes.
    for (int i = 0; i < 150; ++i) wide += "字";  // 450 bytes: more than the request's 384
    struct Case {
        const char* name;
        std::string receiver, subject, content;
        bool found;
        const char* title;  // the dialog's title key, or "" for none
        const char* text;   // the dialog's text key
        bool sent;
    };
    // Fields of blanks count as empty, for the content as well as the subject. The missing subject
    // stops the mail only until its question is answered, which the next test covers.
    const Case cases[] = {
        {"no receiver", "", "Hi", "Body", true, "alert.title.warning", "mail.mail14", false},
        {"white content", "Ann", "Hi", "   ", true, "alert.title.warning", "mail.mail14", false},
        {"too long for the field", "Ann", "Hi", wide, true, "alert.title.warning", "mail.textTooLong", false},
        {"not found", "Ann", "Hi", "Body", false, "alert.title.hint", "mail.mail15", false},
        {"no subject asks", "Ann", "  ", "Body", true, "alert.title.warning", "mail.mail16", false},
        {"all given", "Ann", "Hi", longContent, true, "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto writer = open();
        ASSERT_TRUE(writer);
        auto& skin = *writer->skin();
        // The connection must stand before write(), or the look-up sent there would be missed and
        // the counts below would be off.
        nettest::LoopbackGameConnection server;
        write(skin, c.receiver, c.subject, c.content);
        // Without this answer the receiver has no id, which is the state the "not found" case
        // needs.
        if (c.found) found({{42, "Ann"}});
        // A typed receiver's look-up went out as it was typed; it may still be on its way.
        const size_t lookups = written(server, c.receiver.empty() ? 0 : 1).size();
        skin.send();
        const auto sent = written(server, lookups + (c.sent ? 1 : 0));
        // Anything beyond the look-up counts as sent, so a refused case must leave the count where
        // it was.
        EXPECT_EQ(sent.size() > lookups, c.sent);
        if (c.sent) {
            EXPECT_EQ(sent.back().protocol, 5128u);
            EXPECT_EQ(sent.back().action, 2u);
            EXPECT_EQ(sent.back().receiverId(), 42u);
        }
        EXPECT_EQ(dialogText(), *c.text ? TypeTexts::word(c.text) : "");
        EXPECT_EQ(dialogTitle(), *c.title ? TypeTexts::word(c.title) : "");
        // Each case opens a writer of its own; a dialog or panel left over would be taken for the
        // next case's.
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

// With receiver and content in order, the missing subject is all that holds the mail back. NO must
// leave the connection quiet and YES must send exactly one mail.
TEST_F(WriteMailTest, TheSubjectQuestionSendsOnYesOnly) {
    for (uint32_t answer : {engine::JAlert::NO, engine::JAlert::YES}) {
        auto writer = open();
        auto& skin = *writer->skin();
        nettest::LoopbackGameConnection server;
        write(skin, "Ann", "", "Body");
        found({{42, "Ann"}});
        skin.send();
        // The look-up went out as the name was typed; it may still be on its way.
        const auto lookUp = written(server, 1);
        ASSERT_EQ(lookUp.size(), 1u);
        EXPECT_EQ(lookUp[0].protocol, 5084u);
        const size_t before = lookUp.size();
        press(answer);
        frame();
        // The comparison adds 1 to the expected count for YES and 0 for NO, so the NO pass waits
        // for no further request.
        EXPECT_EQ(written(server, before + (answer == engine::JAlert::YES)).size() - before,
                  answer == engine::JAlert::YES ? 1u : 0u);
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

// The receiver is checked again after the question is answered: the id was valid when send() ran,
// but is gone by the time YES is pressed.
TEST_F(WriteMailTest, AnAnswerThatLosesTheReceiverDuringTheSubjectQuestionStopsTheMail) {
    nettest::LoopbackGameConnection server;
    // The given id 8 lets the first receiver check pass without an answer, and no subject is set,
    // so send() stops at the question.
    auto writer = open([](WriteMailMediator& w) { w.setNameAndId("Orin", 8); });
    auto& skin = *writer->skin();
    ASSERT_EQ(written(server, 1).size(), 1u) << "the given name is looked up";
    skin.contentInput()->setText("Body");
    skin.send();
    ASSERT_EQ(dialogText(), TypeTexts::word("mail.mail16"));
    // The look-up's answer comes while the question is open, without the given name.
    found({{9, "Bobby"}});
    press(engine::JAlert::YES);
    frame();
    // A heart beat goes after whatever the YES wrote, and the connection keeps the order.
    game::SystemInitNetLogic::requestHeartBeat();
    // The look-up and the heart beat make two requests; a mail written by the YES would stand
    // between them.
    const auto sent = written(server, 2);
    ASSERT_GE(sent.size(), 2u);
    for (const auto& request : sent) EXPECT_NE(request.protocol, 5128u) << "no mail without a receiver";
    EXPECT_EQ(dialogText(), TypeTexts::word("mail.mail15"));
    EXPECT_TRUE(openPanel<WriteMailMediator>()) << "the writer keeps the mail";
}

// The subject "  a FOE here " is trimmed to "a FOE here" and then masked to "a * here": one star
// for the word, whatever its case. Line breaks inside the content stay. The receiver keeps its
// leading blank, because the name must match exactly.
TEST_F(WriteMailTest, SubjectAndContentAreTrimmedAndMaskedTheReceiverGoesAsTyped) {
    auto writer = open();
    auto& skin = *writer->skin();
    nettest::LoopbackGameConnection server;
    write(skin, " Ann", "  a FOE here ", " the foe\nfoe ");
    found({{42, " Ann"}});
    skin.send();
    const auto sent = written(server, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].protocol, 5084u) << "the look-up";
    EXPECT_EQ(sent[1].receiver(), " Ann");
    EXPECT_EQ(sent[1].title(), "a * here");
    EXPECT_EQ(sent[1].content(), "the *\n*");
}

// Setting the text always returns the field to the typed colour; only an answer to a look-up turns
// it to found or missing.
TEST_F(WriteMailTest, TheLookUpColoursTheNameAndOnlyAnExactNameCarriesAnId) {
    auto writer = open();
    auto& skin = *writer->skin();
    skin.receiverInput()->setText("ann");
    EXPECT_EQ(skin.receiverColor(), WriteMailSkin::TYPED_COLOR);
    skin.focuseOut();
    found({{42, "Ann"}});
    EXPECT_EQ(skin.resultId(), 0u) << "the case differs";
    EXPECT_EQ(skin.receiverColor(), WriteMailSkin::MISSING_COLOR);
    skin.receiverInput()->setText("Ann");
    EXPECT_EQ(skin.receiverColor(), WriteMailSkin::TYPED_COLOR);
    skin.focuseOut();
    // The exact name comes second, after a longer one that begins the same way, so taking the
    // first result would give 41.
    found({{41, "Anna"}, {42, "Ann"}});
    EXPECT_EQ(skin.resultId(), 42u);
    EXPECT_EQ(skin.receiverColor(), WriteMailSkin::FOUND_COLOR);
}

TEST_F(WriteMailTest, AGivenIdSendsAtOnceButATypedOverNameWaitsForItsOwnAnswer) {
    nettest::LoopbackGameConnection server;
    auto writer = open([](WriteMailMediator& w) {
        w.setNameAndId("Orin", 8);
        // This subject has 15 characters, more than the 12 a player can type, and must still go
        // out uncut.
        w.setMain("Rep:Hello the w");
    });
    auto& skin = *writer->skin();
    const auto lookups = written(server, 1);
    ASSERT_EQ(lookups.size(), 1u) << "the name is looked up once it shows";
    EXPECT_EQ(lookups[0].protocol, 5084u);
    // The id given with the name counts before any answer has arrived, which is why the send below
    // can go at once.
    EXPECT_EQ(skin.resultId(), 8u);
    skin.contentInput()->setText("Body");
    skin.send();
    auto sent = written(server, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].receiverId(), 8u);
    EXPECT_EQ(sent[1].title(), "Rep:Hello the w") << "a program's subject is taken whole";
    frame();
    EXPECT_FALSE(openPanel<WriteMailMediator>()) << "the writer closes as it sends";
    ASSERT_FALSE(game::HintView::saveArray().empty());
    EXPECT_EQ(game::HintView::saveArray().back().words, TypeTexts::word("mail.mail17"));

    // Typed over without leaving the field: the old id must not carry the mail.
    writer = open([](WriteMailMediator& w) { w.setNameAndId("Orin", 8); });
    auto& again = *writer->skin();
    // Counts run over the whole connection: look-up, mail and this second look-up make three.
    ASSERT_EQ(written(server, 3).size(), 3u) << "the new writer looks the name up";
    again.contentInput()->setText("Body");
    // focuseOut() is left out on purpose: send() itself must notice that the name has changed and
    // look it up.
    again.receiverInput()->setText("Bob");
    again.send();
    sent = written(server, 4);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[3].protocol, 5084u) << "only the look-up of the new name";
    EXPECT_EQ(dialogText(), TypeTexts::word("mail.mail15"));
    EXPECT_TRUE(openPanel<WriteMailMediator>());
    // An answer without the given name takes the id away.
    found({{9, "Bobby"}});
    EXPECT_EQ(again.resultId(), 0u);
}

// The name given here is the alliance's and not a player's, so the field is locked and the mail
// goes out as action 3 with no receiver name and id 0.
TEST_F(WriteMailTest, AllianceModeSendsToTheMembersAndClosesAtOnce) {
    nettest::LoopbackGameConnection server;
    auto writer = open([](WriteMailMediator& w) { w.setAlliance("Wolves"); });
    auto& skin = *writer->skin();
    EXPECT_TRUE(skin.isAlliance());
    EXPECT_FALSE(skin.receiverInput()->isEditable());
    skin.contentInput()->setText("Gather");
    skin.send();
    const auto sent = written(server, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].action, 3u);
    EXPECT_EQ(sent[1].receiverId(), 0u);
    EXPECT_EQ(sent[1].receiver(), "");
    frame();
    EXPECT_FALSE(openPanel<WriteMailMediator>());
    EXPECT_EQ(dialogText(), TypeTexts::word("mail.mail17"));
}

// An untouched writer closes without a question. Once there is content, NO keeps the panel open
// and YES closes it, so the button has to ask anew on the second press.
TEST_F(WriteMailTest, BackClosesAnEmptyWriterAndAsksForAWrittenOne) {
    auto writer = open();
    ASSERT_TRUE(finger->press("btn_back"));
    EXPECT_FALSE(openPanel<WriteMailMediator>());
    writer = open();
    writer->skin()->contentInput()->setText("Draft");
    ASSERT_TRUE(finger->press("btn_back"));
    EXPECT_EQ(dialogText(), TypeTexts::word("mail.mail13"));
    press(engine::JAlert::NO);
    frame();
    EXPECT_TRUE(openPanel<WriteMailMediator>());
    ASSERT_TRUE(finger->press("btn_back"));
    press(engine::JAlert::YES);
    frame();
    EXPECT_FALSE(openPanel<WriteMailMediator>());
}

// These are limits in characters; the limit in bytes is checked separately when the mail is sent.
TEST_F(WriteMailTest, TheFieldsKeepTheirTypingLimitsAndTheContentWraps) {
    auto writer = open();
    auto& skin = *writer->skin();
    EXPECT_EQ(skin.receiverInput()->maxChars(), 10);
    EXPECT_EQ(skin.subjectInput()->maxChars(), 12);
    EXPECT_EQ(skin.contentInput()->maxChars(), 150);
    EXPECT_TRUE(skin.contentInput()->multiline());
    EXPECT_FALSE(skin.subjectInput()->multiline());
}

// The button of that name in the subtree, or none.
const rt::PackButton* buttonNamed(const rt::DisplayObject& object, const std::string& name) {
    // A depth-first search. An object with the right name that is no PackButton gives null here
    // and its children are not searched, but the search goes on among its siblings.
    if (object.name() == name) return dynamic_cast<const rt::PackButton*>(&object);
    if (const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            if (const rt::PackButton* found = buttonNamed(*child, name)) return found;
    return nullptr;
}

TEST_F(WriteMailTest, TheSendButtonsLabelKeepsTheSizeItWasMadeWithInItsDarkColour) {
    ASSERT_TRUE(open());
    // Searched from the window layer, since the button is found by its name and not through the
    // skin.
    const rt::PackButton* send = buttonNamed(*windows, "mailSend");
    ASSERT_TRUE(send && send->textField());
    EXPECT_EQ(send->textField()->text(), TypeTexts::word("mail.send"));
    EXPECT_GE(send->textField()->fontSize(), 20) << "as large as the labels of the other buttons";
    EXPECT_EQ(send->textField()->color(), 0x3A2610u);
}

}  // namespace
}  // namespace mailview
