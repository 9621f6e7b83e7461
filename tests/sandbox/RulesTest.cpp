/*
 * Checks the rules of scenario files, from their names and expressions to what they do to a
 * character. Two tests call check() on loaded scenarios without any server, so a bad name must
 * show before play. The others start servers with an inline file called "trial", enter a
 * character, and then send requests with ask, change state with apply and read it back with
 * valueOf. State lasts between the calls of one test, so the order of the lines matters. The
 * fixture's teardown demands that no fault is left recorded.
 */
#include <gmock/gmock-matchers.h>

#include "sandbox/rules/AreaNames.h"
#include "tests/sandbox/SandboxFixture.h"

namespace sandbox {
namespace {

using Rules = SandboxTest;

// Serves both as the request to send and as the key under which messagesIn files its answer.
constexpr const char* kClaim = "MODULE_ID_SIGN Get_Reward";

TEST(Scenarios, TheProjectsFilesHoldNoUnknownName) {
    Content(optionsBeside(programDir())).scenarios.check();
}

TEST(Scenarios, AnUnknownNameIsRefusedWithFileAndName) {
    // Each rule comes with the text that the error must contain. In the last one that text,
    // "@order", does not occur in the rule at all, so check() has to look beyond the names that
    // are written out.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"on": "MODULE_ID_SIGN Get_Rewart"})", "Get_Rewart"},
        {R"({"on": "CM_SING"})", "CM_SING"},
        {R"({"on": "@enter", "sned": []})", "sned"},
        {R"({"on": "@enter", "if": "0 && signd", "set": "signed"})", "signd"},
        {R"({"on": "@enter", "send": ["SM_ADD_EXP", {"Expp": 1}]})", "Expp"},
        {R"({"on": "@enter", "send": ["MODULE_ID_SING 1", {}]})", "MODULE_ID_SING"},
        {R"({"on": "@enter", "send": ["MODULE_ID_SIGN 1", {"$each": "[]", "do": "${lenn(it)}"}]})", "lenn"},
        {R"({"on": "@enter", "say": "${PanelID.NoSuchPanel}"})", "NoSuchPanel"},
        {R"({"on": "@enter", "attr": {"INTVALUE_LEVLE": 1}})", "INTVALUE_LEVLE"},
        {R"({"on": "@enter", "give": [{"item": 141, "num": 1}]})", "num"},
        {R"({"on": "@enter", "run": "@nobody"})", "@nobody"},
        {R"({"on": "MODULE_ID_RECHARGE FUN_DESKTOP_PURCHASE"})", "@order"},
    };
    for (const auto& [rule, name] : cases) {
        const std::vector<JsonFile> files{
            {"welfare", Json::object({{"rules", Json::array({Json::parse(rule)})}})}};
        // Loading and checking both happen inside the lambda, so an error from either one counts.
        EXPECT_THAT([&] { Scenarios(files).check(); },
                    testing::ThrowsMessage<Error>(
                        AllOf(testing::HasSubstr("welfare.json"), testing::HasSubstr(name))))
            << rule;
    }
}

TEST_F(Rules, ExpressionsAndTemplatesAreWorkedOut) {
    start(
        R"-({"data": {"rows": [{"id": 4, "n": 10}, {"id": 7, "n": 20}], "byLevel": {"75": "high"}}, "templates": {
        "label": "第${rows[1].id}天，${name}",
        "listed": {"$each": "rows", "as": "r", "where": "r.n > 10", "do": {"$with": "r", "n": "${index}"}},
        "keyed": {"$each": "range(1, 2)", "key": "k${it}", "do": "${it * it}"}}})-");
    enter();
    // Results are compared as dumped text, which tells 5 from "5". Division rounds down (-7 / 2 is
    // -4) and gives 0 for a zero divisor, || gives the operand itself, and 9007199254740993 must
    // not pass through a double, which cannot hold it. In bitWord the numbers 1 and 3 set bits 0
    // and 2 of word 1, hence 5, and 64 sets the top bit of word 2. In "listed", ${index} is the
    // place in the source rows, so the one row kept has 1, not 0.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2 * 3 - 4 - 1", "2"},
        {"[2.5 * 2, 0.25 + 1, 9007199254740993]", "[5,1.25,9007199254740993]"},
        {"[7 / 2, -7 / 2, 7 % 3, 1 / 0]", "[3,-4,1,0]"},
        {"level >= 75 && !fresh ? 'a' : 'b'", R"("a")"},
        {"[rows[9].id == 0, rows[9].id || 5, 'a' == 'b']", "[1,5,0]"},
        {"[row(rows, 'id', 7).n, find(rows, 'id', 5), byLevel[level]]", R"([20,-1,"high"])"},
        {"[bitWord([1, 3, 64], 1), bitWord([1, 3, 64], 2)]", "[5,2147483648]"},
        {"slice(concat([1, 2], [3, 4]), 1, 2)", "[2,3]"},
        {"[Job.JOB_TAOIST, now - midnight, len(newcomer.otherCareersGear)]", "[3,43200,3]"},
        {"label", R"("第7天，燕归")"},
        {"listed", R"([{"id":7,"n":1}])"},
        {"keyed", R"({"k1":1,"k2":4})"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(valueOf(expression).dump(), expected) << expression;
}

// Each text is read once and kept; what its names mean is asked afresh every time.
TEST_F(Rules, ATextReadOnceMeansWhatItsNamesMeanEachTime) {
    start(R"-({"data": {"days": 3}, "templates": {"gear": "${len(newcomer.otherCareersGear)}"}, "rules": [
        {"on": "MODULE_ID_SIGN Get_Reward", "let": {"newcomer": {"otherCareersGear": [7]}}, "add": "days",
         "send": ["MODULE_ID_SIGN Get_Reward", {"gear": "${len(newcomer.otherCareersGear)}", "twice": "${days * 2}"}]}]})-");
    enter();
    EXPECT_EQ(valueOf("gear"), 3);                                     // another file's table
    EXPECT_EQ(ask(kClaim)[kClaim].dump(), R"({"gear":1,"twice":8})");  // the rule's own name hides it
    EXPECT_EQ(valueOf("gear"), 3);
    // The first claim raised days from 3 to 4 and this one raises it to 5, so the same kept text
    // now gives 10.
    EXPECT_EQ(ask(kClaim)[kClaim]["twice"], 10);
    apply(R"({"set": {"days": 1}})");
    EXPECT_EQ(valueOf("days * 2"), 2);

    // The second round shows that a text which failed once fails again with the same message.
    for (int time = 0; time < 2; ++time) {
        EXPECT_THAT([&] { valueOf("days +"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("expected a name")));
        EXPECT_THAT([&] { valueOf("nosuch.days"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("nosuch.days")));
    }
}

TEST_F(Rules, TheFirstRuleThatAppliesAnswersAndWhatNoneAnswersIsRecorded) {
    // The fallback rule stands first on purpose: it must still give way to a later rule that
    // applies. In the second rule "let" is worked out before "add", and "give" and "send" after
    // it, so was is 3, is is 4 and the gift is 4 * 10.
    start(R"({"data": {"days": 3}, "rules": [
        {"on": "MODULE_ID_SIGN Get_Reward", "fallback": true, "if": "req.kind == 3"},
        {"on": "MODULE_ID_SIGN Get_Reward", "match": {"kind": 1}, "unless": "signed", "set": "signed", "add": "days",
         "let": {"before": "${days}"}, "give": [{"item": 141, "count": "${days * 10}"}],
         "send": [["MODULE_ID_SIGN Get_Reward", {"was": "${before}", "is": "${days}"}], ["SM_ADD_EXP", {"Exp": 5}, 2]]},
        {"on": "MODULE_ID_SIGN Get_Reward", "if": "req.kind", "send": ["MODULE_ID_SIGN Get_Reward", {"again": 1}]}]})");
    enter(kFreshRealm);
    EXPECT_EQ(ask(kClaim, R"({"kind": 1})")[kClaim].dump(), R"({"was":3,"is":4})");
    EXPECT_EQ(valueOf("count(141)"), 40);
    EXPECT_EQ(ask(kClaim, R"({"kind": 1})")[kClaim]["again"], 1);
    EXPECT_EQ(ask(kClaim, R"({"kind": 3})")[kClaim]["again"], 1);
    EXPECT_TRUE(backend().unanswered.empty());
    // Without a kind no condition holds, not even the fallback's, so the name is recorded as
    // unanswered.
    ask(kClaim);
    EXPECT_EQ(backend().unanswered, std::set<std::string>{kClaim});

    // The message has a delay of 2 seconds: it is still held back at 1.9 and has gone out by 2.1.
    servers_->advance(1.9);
    EXPECT_FALSE(messagesIn(link_->takeOutput()).has("SM_ADD_EXP"));
    servers_->advance(0.2);
    EXPECT_EQ(messagesIn(link_->takeOutput())["SM_ADD_EXP"]["Exp"], 5);
}

TEST_F(Rules, APriceIsTakenWholeOrNotAtAll) {
    start(R"({"rules": [{"on": "MODULE_ID_SIGN Get_Reward", "add": "bought",
                         "take": [{"item": -142, "count": 30}, {"item": 406, "count": "${req.stones}"}]}]})");
    enter(kFreshRealm);
    apply(R"({"give": [{"item": 142, "count": 50}, {"item": 143, "count": 20}, {"item": 406, "count": 3}]})");
    // Four stones are more than the 3 held, and a negative count is refused as well. Neither
    // request may touch the other item or the counter.
    for (const char* request : {R"({"stones": 4})", R"({"stones": -1})"}) {
        EXPECT_TRUE(ask(kClaim, request).has("SM_TEXTMESSAGE"));
        EXPECT_EQ(valueOf("[bought, count(142), count(143), count(406)]").dump(), "[0,50,20,3]");
    }
    ask(kClaim, R"({"stones": 3})");
    // Item -142 draws on both 142 and 143, and on 143 first: of the 30, 20 come from there and 10
    // from the 50 of 142.
    EXPECT_EQ(valueOf("[bought, count(142), count(143), count(406)]").dump(), "[1,40,0,0]");
}

TEST_F(Rules, TablesChangeForOneCharacterOnly) {
    start(R"({"data": {"mails": [{"id": 1}, {"id": 2}], "seen": {}}})");
    enter();
    // "set" has to run before "clear", because mails[1] means id 2 only while id 1 is still in the
    // list. The missing steps of seen[7][2] are created as objects with text keys.
    apply(R"-({"set": {"mails[1].read": 1, "seen[7][2]": 5}, "push": {"mails": {"id": 3}},
               "clear": "mails[find(mails, 'id', 1)]"})-");
    // Here find gives -1, and clearing that place must remove nothing.
    apply(R"-({"clear": "mails[find(mails, 'id', 99)]"})-");
    EXPECT_EQ(valueOf("[mails, seen]").dump(), R"([[{"id":2,"read":1},{"id":3}],{"7":{"2":5}}])");
    enter(kFreshRealm);
    EXPECT_EQ(valueOf("[mails, seen]").dump(), R"([[{"id":1},{"id":2}],{}])");
}

TEST_F(Rules, ARuleThatRunsItselfIsAFaultAndTheLinkLivesOn) {
    start(R"({"rules": [{"on": ["MODULE_ID_SIGN Get_Reward", "@loop"], "run": "@loop"}]})");
    enter();
    ask(kClaim);
    // Taking the faults out also empties the record, which the teardown would otherwise reject.
    EXPECT_EQ(std::exchange(backend().faults, {}).size(), 1U);
    EXPECT_TRUE(ask("CM_OVERLAP_ITEM").has("SM_OVERLAP_ITEM_END"));
}

}  // namespace
}  // namespace sandbox
