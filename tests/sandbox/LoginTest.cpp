/*
 * Covers the way into the game: the account pages, the login and character requests, the one-time
 * ticket, signed recharge orders and what is kept on disk. Web pages are called straight through
 * servers_->serve with signatures built here, while game requests go over link_. Tests about
 * saving call keepOnDisk before start, so that a later start reads the same folder again. Keys
 * belong to the running backend and are read from it whenever something is signed.
 */
#include <filesystem>
#include <fstream>

#include "sandbox/Crypto.h"
#include "tests/sandbox/SandboxFixture.h"

namespace sandbox {
namespace {

// The rule adds the item number itself to paid, so one purchase of item 6 makes paid 6 and two
// make it 12, while the total grows by 198 each time.
constexpr const char* kPaidScenario = R"({"data": {"products": [{"item": 6, "yuan": 198}]},
                                            "rules": [{"on": "@recharged", "add": {"paid": "${req.itemid}"}}]})";

class Login : public SandboxTest {
protected:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // The servers go first because they save on closing; removing the folders before that could
    // bring files back.
    ~Login() override {
        servers_.reset();
        for (const std::string& folder : folders_) std::filesystem::remove_all(folder);
    }
    /// From now on in a folder of the test's own.
    void keepOnDisk() {
        // Each call makes a new random name and records it for removal in the destructor. It only
        // sets the option, so the running servers keep their folder until the next start.
        options_.saveDir = folders_.emplace_back(testing::TempDir() + "sandbox-" + randomHex(8));
    }
    /// Starts again from what is on disk now, as after a kill: what the servers would save on closing is
    /// lost.
    void killAndStart(std::string_view scenario) {
        // The old folder is copied while its servers are still running, and saveDir already names
        // the copy when start replaces them. Whatever they write on closing lands in the old
        // folder, where the new servers don't look.
        const std::string before = options_.saveDir;
        keepOnDisk();
        std::filesystem::create_directories(before);  // the servers may have written nothing
        std::filesystem::copy(before, options_.saveDir);
        start(scenario);
    }
    /// The recharge service's order of the character in the game, signed with `key` (the right one by
    /// default).
    Json order(int item, std::optional<std::string> key = {}) {
        // The product list is JSON within JSON: the reply's content field is text that has to be
        // parsed again.
        const Json products = Json::parse(
            Json::parse(servers_->serve("/game/getproductlist?packageid=905").body)["content"].asText());
        const std::string query =
            fmt::format("UserID={}&PayType=3&Num=1&ProductNo={}&RoleName=燕归", link_->session()->account(),
                        products.findBy("itemid", item)["productid"].asText());
        // The signature is taken over the plain query, not the sealed one: its MD5 in hex,
        // followed by the key, is hashed once more.
        const std::string target = fmt::format("/index?pack={}&SignCode={}", seal(query, keys().orderCipher),
                                               md5Hex(md5Hex(query) + key.value_or(keys().orderSign)));
        const Json reply = Json::parse(servers_->serve(target).body);
        // An accepted order carries sealed data, which is opened here to give the OrderNo. A
        // refused one is returned as it came, so a test can read its status.
        return reply["status"] == 1 ? Json::parse(unseal(reply["data"].asText(), keys().orderCipher).value())
                                    : reply;
    }

    // Signs the values alone, joined in list order and followed by the key. Fields a=1 and b=2
    // give the query a=1&b=2&sign=..., with the MD5 of "12" plus the key. Passing a different key
    // makes a forged request.
    Json request(std::string_view page, const Fields& fields, const std::string& key) {
        std::string query;
        std::string source;
        for (const auto& [name, value] : fields) {
            query += name + "=" + value + "&";
            source += value;
        }
        return Json::parse(
            servers_->serve(fmt::format("/oauth/{}.html?{}sign={}", page, query, md5Hex(source + key))).body);
    }
    Json request(std::string_view page, const Fields& fields) {
        return request(page, fields, keys().accountSign);
    }
    // An empty name asks for a guest login, type 2; a given name makes it type 1.
    static Fields credentials(const std::string& name, const std::string& digest) {
        return {{"app_id", "905"},    {"dev_code", "device"}, {"username", name},
                {"userpass", digest}, {"plat_type", "2"},     {"login_type", name.empty() ? "2" : "1"}};
    }
    // The guest is identified by the token from its login reply, so pass that whole reply.
    Json bind(const Json& guest, const std::string& name) {
        return request("guestbind", {{"app_id", "905"},
                                     {"app_secret", keys().appSecret},
                                     {"access_token", guest["access_token"].asText()},
                                     {"dev_code", "device"},
                                     {"username", name},
                                     {"userpass", "5ec4e7"}});
    }
    const Keys& keys() { return backend().accounts.keys(); }
    // Returns the character list after creation; the tests take empty text as a refusal.
    std::string create(const std::string& text) {
        return ask("CM_DB_CREATECHR",
                   Json::object({{"CreateCharInfo", text}}))["SM_DB_QUERYCHR_ACK"]["CharInfo"]
            .asText();
    }

    std::vector<std::string> folders_;
};

TEST(Crypto, SealingIsDes) {
    // The published example: key 133457799BBCDFF1 turns 0123456789ABCDEF into 85E813540F0AB405.
    const std::string key = "\x13\x34\x57\x79\x9B\xBC\xDF\xF1";
    const std::string plain = "\x01\x23\x45\x67\x89\xAB\xCD\xEF";
    // Ten Base64 characters hold 60 of the block's 64 bits. The eleventh also depends on what
    // follows the block, so the comparison stops before it.
    EXPECT_TRUE(seal(plain, key).starts_with("hegTVA8KtA"));
    EXPECT_EQ(unseal(seal(plain, key), key), plain);
    EXPECT_EQ(unseal("not base64", key), std::nullopt);
}

TEST_F(Login, TheAccountServiceChecksSignaturesPasswordsAndNames) {
    const Fields registration{{"app_id", "905"},
                              {"username", "yanzi"},
                              {"userpass", "5ec4e7"},
                              {"dev_code", "device"},
                              {"plat_type", "2"}};
    // The order matters: the forged attempt must not use up the name, or the proper registration
    // after it would fail. The third attempt fails because the name is then taken.
    EXPECT_TRUE(request("register", registration, "another key").has("errcode"));
    EXPECT_FALSE(request("register", registration).has("errcode"));
    EXPECT_TRUE(request("register", registration).has("errcode"));
    EXPECT_TRUE(request("login", credentials("yanzi", "bad")).has("errcode"));
    // The digest is accepted in either letter case.
    EXPECT_TRUE(request("login", credentials("yanzi", "5EC4E7")).has("access_token"));

    const Json guest = request("login", credentials("", ""));
    // A guest's name can't be used for a named login with an empty password.
    EXPECT_TRUE(request("login", credentials(guest["username"].asText(), "")).has("errcode"));
    EXPECT_TRUE(bind(guest, "yanzi").has("errcode"));
    // Binding keeps the user_id, so the guest's account gains a name instead of being replaced.
    // The same device's next guest login therefore gets a different account.
    EXPECT_EQ(bind(guest, "xiaoyan")["user_id"], guest["user_id"]);
    EXPECT_TRUE(bind(guest, "again").has("errcode")) << "it is no guest any more";
    EXPECT_NE(request("login", credentials("", ""))["user_id"], guest["user_id"]);
}

TEST_F(Login, TheGameServerLetsNobodyInUnchecked) {
    backend().accounts.create("yanzi", "5ec4e7");
    for (const auto& [name, password] :
         Fields{{"forged token", ""}, {"", ""}, {"yanzi", ""}, {"yanzi", "bad"}}) {
        EXPECT_NE(logIn(name, password)["ErrorCode"], 0) << name;
        // A refused login must leave the connection without any answer to the character query.
        EXPECT_TRUE(ask("CM_DB_QUERYCHR").empty());
    }
    EXPECT_EQ(logIn("yanzi", "5ec4e7")["ErrorCode"], 0);

    enter();
    const Json ticket = Json::object({{"RoleIDWithString", valueOf("ticket()")}});
    const Json roleID = Json::object({{"RoleIDWithString", valueOf("roleID")}});
    // The plain roleID is refused, the ticket works once, and its second use is refused. Each try
    // needs a link of its own, because a refusal closes it.
    for (const auto& [entry, admitted] : {std::pair{roleID, false}, {ticket, true}, {ticket, false}}) {
        link_ = servers_->connect(LinkKind::Game);
        EXPECT_EQ(ask("CM_GAME_CONNECT", entry).has("SM_ENTERGAME"), admitted);
        EXPECT_EQ(link_->isOpen(), admitted);
    }
}

TEST_F(Login, CharactersAreListedCreatedAndDeleted) {
    logIn(request("login", credentials("", ""))["access_token"].asText());
    EXPECT_EQ(create("甲/2/2"), "甲/1/2/2#0");
    // In turn: a name already used, one containing the list separator, an empty name, a first
    // number of 4, missing numbers, and a name of nine characters.
    for (const char* refused : {"甲/1/1", "a#b/1/1", "/1/1", "乙/4/1", "乙", "名字实在是太长了吧/1/1"}) {
        EXPECT_EQ(create(refused), "") << refused;
    }
    create("乙/1/1");
    EXPECT_EQ(create("丙/1/1"), "") << "two at most";

    ask("CM_SELECTCHR", R"({"SelectCharInfo": "乙"})");
    EXPECT_TRUE(ask("CM_SWITCHCHR").has("SM_SWITCHCHR"));
    // The number after the last # agrees with the position, from zero, of the character last
    // selected: 1 for the second of two, and 0 once the first is deleted.
    EXPECT_EQ(ask("CM_DB_QUERYCHR")["SM_DB_QUERYCHR_ACK"]["CharInfo"], "甲/1/2/2#乙/75/1/1#1");
    EXPECT_EQ(ask("CM_DB_DELETECHR", R"({"CharName": "甲"})")["SM_DB_QUERYCHR_ACK"]["CharInfo"],
              "乙/75/1/1#0");
}

TEST_F(Login, ASecondEntryKicksTheFirstOff) {
    enter();
    // Keeps hold of the earlier link, since the next enter puts another one into link_.
    const auto first = link_;
    enter();
    servers_->advance(0);
    EXPECT_TRUE(messagesIn(first->takeOutput()).has("SM_KICKOFF"));
    EXPECT_FALSE(first->isOpen());
    EXPECT_TRUE(link_->isOpen());
}

TEST_F(Login, AccountsAndCharactersSurviveARestartAndNoPasswordIsKept) {
    keepOnDisk();
    const char* scenario = R"({"data": {"days": 3}})";
    start(scenario);
    // This must be a copy, as the next start replaces the backend that the reference from keys()
    // belongs to.
    const Keys former = keys();
    backend().accounts.create("yanzi", "5ec4e7digest");
    enter();
    // Moves the state away from its starting values: days goes from 3 to 4, so a restart that
    // applied the scenario's 3 again would show.
    apply(
        R"({"add": "days", "take": {"item": 406, "count": 7}, "change": {"RecogID": "${worn(1).RecogID}", "StarNum": 3}})");
    const char* state = "[days, count(406), count(142), len(bag), worn(1), combatScore]";
    const std::string before = valueOf(state).dump();

    start(scenario);
    enter();
    EXPECT_EQ(valueOf(state).dump(), before);
    EXPECT_EQ(valueOf("[days, worn(1).StarNum]").dump(), "[4,3]");
    // Clients that were told the keys must still be let in.
    for (const auto key :
         {&Keys::passwordSuffix, &Keys::accountSign, &Keys::appSecret, &Keys::orderCipher, &Keys::orderSign})
        EXPECT_EQ(keys().*key, former.*key);
    EXPECT_EQ(std::filesystem::status(options_.saveDir + "/keys.json").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(logIn("yanzi", "5ec4e7digest")["ErrorCode"], 0);
    EXPECT_EQ(readJson(options_.saveDir + "/accounts.json").dump().find("5ec4e7digest"), std::string::npos);
}

TEST_F(Login, ADamagedFileIsKeptAsideAndTheLastGoodCopyTakesItsPlaceAndThePlayersAreTold) {
    keepOnDisk();
    start();
    backend().accounts.create("yanzi", "5ec4e7digest");
    const std::string file = options_.saveDir + "/accounts.json";
    const auto textOf = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Each case gives the text written over the file, whether the .good copy is left, the name the
    // damaged file is kept under, and part of the notice. The first text is cut short; the second
    // is valid JSON but an array. It gets the name damaged2 because the first case's file still
    // holds the plain one.
    const struct {
        const char* damaged;
        bool goodCopy;
        const char* aside;
        const char* notice;
    } kCases[] = {
        {R"({"serial": 10002, "accounts": {"1)", true, "/accounts.json.damaged", "从上一次完好的存档恢复"},
        {"[]", false, "/accounts.json.damaged2", "需重新创建"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.damaged);
        // Closing must come before the damage is written, or the save on closing would overwrite
        // it.
        servers_.reset();
        if (!c.goodCopy) std::filesystem::remove(file + ".good");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.damaged;

        start();
        EXPECT_EQ(textOf(options_.saveDir + c.aside), c.damaged);
        // With the good copy the account is back; without it the accounts start empty.
        EXPECT_EQ(backend().accounts.checkPassword("yanzi", "5ec4e7digest").has_value(), c.goodCopy);
        EXPECT_NE(backend().web.announcement.find(c.notice), std::string::npos) << backend().web.announcement;
    }
    start();
    EXPECT_EQ(backend().web.announcement.find("存档"), std::string::npos) << "a sound file brings no notice";
}

TEST_F(Login, ASignedOrderIsCreditedOnce) {
    start(kPaidScenario);
    enter();
    // A wrong signing key yields status 0 and no order, so only the next one counts.
    EXPECT_EQ(order(6, "another key")["status"], 0);
    const Json receipt = Json::object({{"OrderID", order(6)["OrderNo"]}, {"Receipt", "receipt"}});
    EXPECT_EQ(ask("CM_RECHARGE_VERIFY", receipt)["SM_RECHARGE_VERIFY_RSP"]["ErrorCode"], 0);
    EXPECT_NE(ask("CM_RECHARGE_VERIFY", receipt)["SM_RECHARGE_VERIFY_RSP"]["ErrorCode"], 0);
    EXPECT_EQ(valueOf("paid"), 6);
}

TEST_F(Login, WhatAClientHasBeenToldIsOnDiskBeforeItHearsIt) {
    keepOnDisk();
    start(kPaidScenario);
    enter();
    // The order is placed but its receipt is held back, so it is still open when the servers are
    // killed.
    const Json receipt = Json::object({{"OrderID", order(6)["OrderNo"]}, {"Receipt", "receipt"}});
    EXPECT_EQ(ask("MODULE_ID_RECHARGE FUN_DESKTOP_PURCHASE",
                  R"({"itemid": 6})")["MODULE_ID_RECHARGE FUN_DESKTOP_PURCHASE"],
              Json::parse(R"({"itemid": 6, "retcode": 1})"));

    killAndStart(kPaidScenario);
    enter();
    // The desktop purchase was answered before the kill, so its 6 and 198 must be there. The open
    // order's receipt then doubles both, to 12 and 396.
    EXPECT_EQ(valueOf("[paid, rechargeTotal]").dump(), "[6,198]");
    EXPECT_EQ(ask("CM_RECHARGE_VERIFY", receipt)["SM_RECHARGE_VERIFY_RSP"]["ErrorCode"], 0)
        << "an open order outlasts the servers";
    EXPECT_EQ(valueOf("[paid, rechargeTotal]").dump(), "[12,396]");
}

}  // namespace
}  // namespace sandbox
