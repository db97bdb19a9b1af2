// The own-account forms: the login form's checks and its verification road,
// the remembered accounts, and the registration form's checks and call.

#include <gtest/gtest.h>

#include "SignInFixture.h"
#include "game/core/session/StoredAccounts.h"
#include "game/module/login/view/LoginFormButtons.h"
#include "game/module/login/view/LoginInputField.h"
#include "game/module/login/view/LoginView.h"
#include "game/module/login/view/RegisterView.h"
#include "runtime/app/Log.h"
#include "runtime/codec/Md5.h"
#include "runtime/controls/TextInput.h"
#include "runtime/io/KeyValueStore.h"

namespace {

using engine::GameConfig;
using game::LocalStore;
using game::LoginInputField;
using game::LoginView;
using game::RegisterView;
using game::StoredAccounts;
using rt::Value;

// Types into a field as the player does: focus, text, focus gone.
void type(LoginInputField& field, const std::string& text) {
    field.input()->setFocus();
    // Selecting everything first makes the new text replace the old one. A form may open with a
    // remembered account already in its field, and a plain insert would join the two.
    field.input()->selectAll();
    field.input()->insertText(text);
    // The form takes over a field's text when the focus leaves, so a caller must not press a
    // button before this has run.
    field.input()->clearFocus();
}

// The event goes straight to the button, without a touch or a hit test. A form that an earlier
// sign-in has hidden can therefore still be pressed.
void press(const std::shared_ptr<engine::JButton>& button) {
    button->dispatchEventWith(engine::JButton::TRIGGERED, true);
}

Value storedUsers() {
    return LocalStore::get(game::LoginData::STORE_USER);
}

class OwnAccountFormsTest : public logintest::SignInFixture {
protected:
    void SetUp() override {
        SignInFixture::SetUp();
        // A skip in the base SetUp ends only that function, so it has to be asked for here before
        // anything of the fixture is used.
        if (IsSkipped()) return;
        checks = engine::Pools::eventDispatcher->addEventListener(game::EventType::CHECK_LOGIN_START,
                                                                  [this](rt::Event&) { ++loginStarts; });
    }
    // The form in the login screen's slot.
    std::shared_ptr<LoginView> openForm() {
        // Each call builds a new form and puts it in the slot, so a loop over cases does not
        // inherit typed text from the case before.
        auto form = std::make_shared<LoginView>();
        main->setLoginView(form);
        return form;
    }
    void logIn(LoginView& form, const std::string& account, const std::string& password) {
        type(*form.accountField(), account);
        type(*form.passwordField(), password);
        press(form.buttons()->mainButton());
    }
    // The same otherButton() opens the registration here and returns from it on the registration
    // form. The result is null if no form came up, which is why callers assert it first.
    std::shared_ptr<RegisterView> openRegistration(LoginView& form) {
        press(form.buttons()->otherButton());
        return form.registerView();
    }

    // Counts CHECK_LOGIN_START events. SetUp does not set it back to zero, so a test with several
    // cases does that itself.
    int loginStarts = 0;
    rt::ScopedListener checks;
};

TEST_F(OwnAccountFormsTest, TheLoginButtonWantsSixCharactersInBothFields) {
    struct Case {
        const char* account;
        const char* password;
        const char* toast;  // null: the form is sent
    };
    // The limit is tried from both sides: five characters ("abc12", "12345") are refused, six
    // ("abcdef", "123456") are sent, and so are thirteen, the most a field holds.
    const Case cases[] = {
        {"abc12", "secret1", "account too short"},
        {"", "secret1", "account too short"},
        {"abcdef", "12345", "password too short"},
        {"abcdef", "", "password too short"},
        {"abcdef", "123456", nullptr},
        {"abcdefghijklm", "1234567890123", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.account) + " / " + c.password);
        // Toasts outlive a form, and the comparison below wants exactly one, so those of the
        // previous case have to go.
        game::HintView::resetForTests();
        loginStarts = 0;
        auto form = openForm();
        // Set by hand so that both outcomes show: a form that is sent turns the flag to false, a
        // refused one leaves it true.
        game::CommonNet::isGameCreated = true;
        logIn(*form, c.account, c.password);
        if (c.toast) {
            EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
            EXPECT_EQ(loginStarts, 0);
            EXPECT_TRUE(game::CommonNet::isGameCreated);
        } else {
            EXPECT_TRUE(toasts().empty());
            EXPECT_EQ(loginStarts, 1);
            EXPECT_FALSE(game::CommonNet::isGameCreated);
        }
    }
}

TEST_F(OwnAccountFormsTest, TheFieldsTakeThirteenLettersOrDigitsAndTheFormDataFollowsFocusOut) {
    auto form = openForm();
    // The signs are dropped before the length is cut. Without "-", "!" and "_" seventeen letters
    // remain, a to q, and the first thirteen end at m. Cutting first would have left only the ten
    // letters a to j.
    type(*form->accountField(), "ab-c!d_efghijklmnopq");
    EXPECT_EQ(form->accountField()->text(), "abcdefghijklm");
    EXPECT_EQ(form->account(), "abcdefghijklm");
    // A shorter text at the next focus-out leaves the form data as it was.
    type(*form->accountField(), "abc");
    EXPECT_EQ(form->account(), "abcdefghijklm");
    // The form data still holds thirteen letters, yet the press is refused, so the check reads the
    // field's own "abc". The password is empty as well, and the single toast shows that the
    // account is checked first.
    press(form->buttons()->mainButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"account too short"});
    EXPECT_TRUE(form->passwordField()->input()->displayAsPassword());
    EXPECT_FALSE(form->accountField()->input()->displayAsPassword());
}

TEST_F(OwnAccountFormsTest, AVerifiedAccountJoinsTheSignInRoad) {
    peer->gateway().answer("verification", Value::array({1, "l0gin-t0ken"}));
    auto form = openForm();
    logIn(*form, "player7", "hunter22");
    // Checked before anything is pumped: the form hides at the press and does not wait for the
    // gateway.
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(GameConfig::PLATFORM_USERNAME, "player7");
    EXPECT_EQ(statuses.back(), "Verifying");
    ASSERT_TRUE(awaitCall("verification"));
    EXPECT_EQ(gatewayCalls("getImeiResult"), 1u);
    // The account check has to be the first call of all, ahead of the verification.
    EXPECT_EQ(peer->gateway().calls()[0].method, "getImeiResult");
    EXPECT_EQ(peer->gateway().calls("getImeiResult")[0].args, std::vector<Value>{"player7"});
    // The password goes out as its digest only.
    EXPECT_EQ(peer->gateway().calls("verification")[0].args,
              (std::vector<Value>{"player7", rt::Md5::hex("hunter22"), "pellam"}));
    // Accepted: the road goes on to the server list (the account check answered 0).
    ASSERT_TRUE(awaitCall("getServerList"));
    // From here on the token from the answer's second element stands in for the typed password,
    // also in the login data below.
    EXPECT_EQ(GameConfig::PLATFORM_USERPASS, "l0gin-t0ken");
    EXPECT_EQ(rt::Json::parse(GameConfig::PLATFORM_LOGIN_DATA),
              rt::Json::parse(R"({"username":"player7","password":"l0gin-t0ken"})"));
    // This flag tells the two roads apart: a channel's login data sets it to true, an own account
    // leaves it false.
    EXPECT_FALSE(game::LoginData::getInstance().isSdking);
    EXPECT_EQ(storedUsers(), rt::Json::parse(R"([{"account":"player7"}])"));
}

TEST_F(OwnAccountFormsTest, ARefusedOrFailedVerificationGivesTheFormBack) {
    struct Case {
        const char* name;
        std::function<void(testpeer::PeerGateway&)> script;
        const char* status;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {"wrong name or password",
         [](auto& g) { g.answer("verification", Value::array({0})); },
         "Wrong name or password",
         {"Wrong name or password"}},
        {"refused as a text",
         [](auto& g) {
             // The state arrives as the text "0" instead of a number. It still has to count as a
             // refusal, and "x" must not be taken for a token.
             g.answer("verification", Value::array({"0", "x"}));
         },
         "Wrong name or password",
         {"Wrong name or password"}},
        {"fault", [](auto& g) { g.fault("verification"); }, "Verification failed", {}},
        {"not a list", [](auto& g) { g.answer("verification", "ok"); }, "Verification failed", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Running the pair by hand gives each case a fresh fixture. The script has to follow
        // SetUp, because it is written to the gateway of the peer in use.
        TearDown();
        SetUp();
        c.script(peer->gateway());
        auto form = openForm();
        // Hidden beforehand, so that finding it visible later proves the failure brought it back.
        main->hint()->setVisible(false);
        logIn(*form, "player7", "hunter22");
        // A refusal gives a status and a toast, while a fault or a malformed answer gives only the
        // status.
        ASSERT_TRUE(pump([&] { return statuses.back() == c.status; }));
        EXPECT_TRUE(form->visible());
        EXPECT_TRUE(main->hint()->visible());
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(form->accountField()->text(), "player7");
        // A wrong further call could still be under way, so the count is taken only after things
        // have settled. Both counts are unsigned, so a sum of zero means neither call was made.
        settle();
        EXPECT_EQ(gatewayCalls("getServerList") + gatewayCalls("login"), 0u);
    }
}

TEST_F(OwnAccountFormsTest, RememberedAccountsKeepOneEntryEachAndNeverAPassword) {
    // The seed holds an entry with a password beside the account, a plain entry and one with no
    // account. It has to be stored before the form opens, since the form offers the last account
    // from it.
    LocalStore::put(
        game::LoginData::STORE_USER,
        rt::Json::parse(R"([{"account":"oldone1","password":"plain"},{"account":"second2"},{"x":1}])"));
    auto form = openForm();
    // The last remembered account is offered; the password is the player's to type.
    EXPECT_EQ(form->accountField()->text(), "second2");
    EXPECT_EQ(form->account(), "second2");
    EXPECT_EQ(form->passwordField()->text(), "");

    logIn(*form, "oldone1", "hunter22");
    // "oldone1" was first in the list and moves to the end instead of appearing twice. Its old
    // password and the entry without an account are gone after this write.
    EXPECT_EQ(storedUsers(), rt::Json::parse(R"([{"account":"second2"},{"account":"oldone1"}])"));
    form->setVisible(true);
    logIn(*form, "oldone1", "hunter22");
    logIn(*form, "brandnew", "hunter22");
    EXPECT_EQ(StoredAccounts::accounts(), (std::vector<std::string>{"second2", "oldone1", "brandnew"}));
    settle();

    // Every key of the store is searched, not just the list of users, for the typed password, its
    // digest and the "plain" of the seed.
    rt::KeyValueStore store(game::LocalStore::NAME, documentsFolder);
    for (const auto& key : store.keys()) {
        const std::string value = rt::Json::stringify(store.get(key));
        EXPECT_EQ(value.find("hunter22"), std::string::npos) << key;
        EXPECT_EQ(value.find(rt::Md5::hex("hunter22")), std::string::npos) << key;
        EXPECT_EQ(value.find("plain"), std::string::npos) << key;
    }
}

TEST_F(OwnAccountFormsTest, TheRememberedAccountsAreBoundedAndTheOldestDropOut) {
    Value many = Value::array();
    for (int i = 0; i < 50; ++i) {
        Value entry = Value::object();
        entry.set("account", "stored" + std::to_string(i));
        many.push(entry);
    }
    LocalStore::put(game::LoginData::STORE_USER, many);
    // An account already known moves to the newest place, so "stored45" outlives "stored41" to
    // "stored44" when later accounts push the old ones out.
    StoredAccounts::remember("stored45");
    StoredAccounts::remember("newest");
    std::vector<std::string> expected;
    // Ten remain: eight of the old entries, with 45 missing from its former place, then "stored45"
    // and "newest". "stored40" and everything before it has dropped out.
    for (int i : {41, 42, 43, 44, 46, 47, 48, 49}) expected.push_back("stored" + std::to_string(i));
    expected.push_back("stored45");
    expected.push_back("newest");
    EXPECT_EQ(StoredAccounts::accounts(), expected);
    EXPECT_EQ(expected.size(), StoredAccounts::MAX_ACCOUNTS);
}

TEST_F(OwnAccountFormsTest, TheRegistrationFormChecksItsFieldsAndComparesBothPasswordsAtThePress) {
    struct Case {
        const char* name;
        const char* account;
        const char* password;
        const char* confirm;
        std::vector<std::string> logged;  // the form's texts in the log, in order
        bool sent;
    };
    // A refused form logs two texts, and their order counts. "玩家abcd" is six characters but ten
    // bytes in UTF-8, and it must reach the gateway unchanged.
    const Case cases[] = {
        {"short account", "abc", "secret1", "secret1", {"new account too short", "no account"}, false},
        {"short password", "newacc1", "abc", "abc", {"new password too short", "no password"}, false},
        {"passwords differ",
         "newacc1",
         "secret1",
         "secret2",
         {"passwords differ", "passwords differ"},
         false},
        {"exactly six", "玩家abcd", "secret", "secret", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = openForm();
        auto registration = openRegistration(*form);
        ASSERT_TRUE(registration);
        EXPECT_FALSE(form->content()->visible());
        // The cases share one gateway whose calls add up, so each case measures from its own
        // starting count.
        const size_t calls = gatewayCalls("register");
        // Capturing starts before the typing, so that texts logged while the fields lose their
        // focus are caught too.
        rt::LogCapture log;
        type(*registration->accountField(), c.account);
        type(*registration->passwordField(), c.password);
        type(*registration->confirmField(), c.confirm);
        press(registration->buttons()->mainButton());
        std::vector<std::string> logged;
        for (const auto& line : log.lines())
            for (const char* text : {"new account too short", "new password too short", "passwords differ",
                                     "no account", "no password"})
                if (line.find(text) != std::string::npos) logged.push_back(text);
        EXPECT_EQ(logged, c.logged);
        if (c.sent) {
            ASSERT_TRUE(awaitCall("register", calls + 1));
            EXPECT_EQ(peer->gateway().calls("register").back().args,
                      (std::vector<Value>{c.account, rt::Md5::hex(c.password), "pellam", "7"}));
        } else {
            settle();
            EXPECT_EQ(gatewayCalls("register"), calls);
        }
        for (const auto& line : log.lines()) EXPECT_EQ(line.find(c.password), std::string::npos) << line;
        // Unlike the login form, this one reports its refusals in the log and shows no toast.
        EXPECT_TRUE(toasts().empty());
    }
}

TEST_F(OwnAccountFormsTest, APasswordChangedAfterItsConfirmationIsNotSent) {
    auto form = openForm();
    auto registration = openRegistration(*form);
    type(*registration->accountField(), "newacc1");
    type(*registration->passwordField(), "secret1");
    type(*registration->confirmField(), "secret1");
    // The confirmation field is not touched again and still holds "secret1", so only a comparison
    // made at the press can notice the difference.
    type(*registration->passwordField(), "secret9");
    rt::LogCapture log;
    press(registration->buttons()->mainButton());
    EXPECT_TRUE(log.contains("passwords differ"));
    settle();
    EXPECT_EQ(gatewayCalls("register"), 0u);
}

TEST_F(OwnAccountFormsTest, TheRegistrationAnswerIsLoggedAndASuccessOffersTheNewAccount) {
    // Success comes last because it takes the registration form away, while the six refusals
    // before it leave the form open.
    const std::pair<Value, const char*> answers[] = {
        {1, "account taken"},       {2, "bad account"}, {3, "bad password"},
        {4, "registration failed"}, {5, "server busy"}, {9, "unknown registration answer"},
        {0, "registered"},
    };
    auto form = openForm();
    for (const auto& [answer, text] : answers) {
        SCOPED_TRACE(text);
        peer->gateway().answer("register", answer);
        // After a refusal the open form is used again; the button is pressed only when there is
        // none, which is the first round.
        auto registration = form->registerView() ? form->registerView() : openRegistration(*form);
        type(*registration->accountField(), "newacc1");
        type(*registration->passwordField(), "secret1");
        type(*registration->confirmField(), "secret1");
        rt::LogCapture log;
        const size_t calls = gatewayCalls("register");
        press(registration->buttons()->mainButton());
        ASSERT_TRUE(awaitCall("register", calls + 1));
        const char* logged = text;  // clang 14 cannot capture a structured binding
        // The gateway having received the call does not mean its answer is back, so the log text
        // is waited for separately.
        ASSERT_TRUE(pump([&] { return log.contains(logged); }));
    }
    // The success remembers the account and shows the login form with it, ready for its password.
    EXPECT_FALSE(form->registerView());
    EXPECT_TRUE(form->content()->visible());
    EXPECT_EQ(form->accountField()->text(), "newacc1");
    EXPECT_EQ(form->account(), "newacc1");
    // Six refused attempts with the same name came before the success, and the list still holds it
    // just once.
    EXPECT_EQ(StoredAccounts::accounts(), std::vector<std::string>{"newacc1"});

    // A registration call that fails is only logged.
    peer->gateway().fault("register");
    // The success closed the registration form, so a new one has to be opened for the failing
    // call.
    auto registration = openRegistration(*form);
    type(*registration->accountField(), "other12");
    type(*registration->passwordField(), "secret1");
    type(*registration->confirmField(), "secret1");
    rt::LogCapture log;
    press(registration->buttons()->mainButton());
    ASSERT_TRUE(pump([&] { return log.contains("[ERROR] the registration call failed"); }));
    // The form stays open after a failed call, and the player can try again.
    EXPECT_TRUE(form->registerView());
}

TEST_F(OwnAccountFormsTest, TheReturnButtonTakesTheRegistrationFormAway) {
    auto form = openForm();
    auto registration = openRegistration(*form);
    ASSERT_TRUE(registration);
    press(registration->buttons()->otherButton());
    EXPECT_FALSE(form->registerView());
    EXPECT_TRUE(form->content()->visible());
    // The local pointer keeps the form alive, so its missing parent shows that it was really taken
    // off the display and not merely forgotten by the login form.
    EXPECT_EQ(registration->parent(), nullptr);
    // And the login form hides on "loginReturnServer".
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::LOGIN_RETURN_SERVER);
    EXPECT_FALSE(form->visible());
}

}  // namespace
