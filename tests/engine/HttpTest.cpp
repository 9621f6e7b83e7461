/*
 * Checks the HTTP client, the package updater built on it and the URL helpers. Most tests put a
 * scripted transport in the runtime, which either answers inside start or leaves the transfer in
 * "last" for the test to fill in by hand. Replies reach the recording callback only during a step,
 * so a test sends, steps, and then looks at the replies. One test drops the script and talks to a
 * local socket server instead.
 */
#include <zip.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/write.hpp>
#include <thread>

#include "base/Runtime.h"
#include "engine/services/AssetsManager.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Url.h"

namespace {

/// Answers the addresses that it knows at once, and leaves the others to the test.
struct ScriptedTransport : HttpTransport {
    void start(Ref<HttpTransfer> transfer) override {
        last = transfer;
        if (!bodies.contains(transfer->request.url)) return;
        transfer->response = {200, bodies[transfer->request.url]};
        transfer->finished = true;
    }
    void poll() override { ++polls; }
    std::map<std::string, std::string> bodies;
    Ref<HttpTransfer> last;
    int polls = 0;
};

struct Entry {
    std::string name;
    std::string content;
    unsigned mode = 0100755;
};

/// Uncompressed, so that a test can damage the content.
std::string zipOf(const std::vector<Entry>& entries) {
    const Disk::TemporaryFolder folder;
    const std::string path = folder.path() + "/package.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const Entry& entry : entries) {
        // The final 0 leaves the buffer with the caller, and libzip reads it only in zip_close, so
        // the entries must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        // The upper 16 bits hold the Unix mode, which is how an entry can claim to be a link.
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, entry.mode << 16);
    }
    zip_close(archive);
    return Disk::read(path).value();
}

struct Http : testing::Test {
    using Result = AssetsManager::Result;

    // Members are initialised before this body, so the client already exists when the scripted
    // transport is put in.
    Http() { runtime.app().put<HttpTransport>(transport); }
    void step(int count = 1) {
        while (count-- > 0) runtime.step();
    }
    HttpClient::OnDone record() {
        return unowned([this](const HttpResponse& response) { replies.push_back(response); });
    }
    // Serves version "1" with the package each time and gives what the manager reported within
    // five steps, or nothing if it stayed silent. The result is declared before the manager, so it
    // outlives the callback that writes to it.
    std::optional<Result> apply(const std::string& package) {
        transport->bodies = {{"http://u/version.txt", "1"}, {"http://u/p.zip", package}};
        std::optional<Result> result;
        AssetsManager manager({"http://u/p.zip", "http://u/version.txt"},
                              FileUtils::getInstance().dataPath("update"));
        manager.start({}, unowned([&](Result reported) { result = reported; }));
        step(5);
        return result;
    }

    Runtime runtime;
    Ref<ScriptedTransport> transport = make<ScriptedTransport>();
    Owner owner;
    HttpClient& client = HttpClient::getInstance();
    std::vector<HttpResponse> replies;
};

}  // namespace

TEST_F(Http, RepliesComeInALaterStepAndNotAfterTheRequestEnded) {
    transport->bodies["http://h/a"] = "hello";
    client.get(owner, "http://h/a", record());
    client.get(owner, "file:///etc/passwd", record());
    client.get(owner, "http://h/a", record()).cancel();
    // The owner is a temporary that dies at the end of this statement, which must abandon the
    // transfer just started.
    client.get(*make<Owner>(), "http://h/a", record());
    EXPECT_TRUE(replies.empty());
    EXPECT_TRUE(transport->last->abandoned);

    step(2);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].body, "hello");
    EXPECT_FALSE(replies[1].ok());
}

TEST_F(Http, BetweenStepsATransferMovesOnButItsReplyWaitsForTheNextStep) {
    runtime.idled.emit();
    EXPECT_EQ(transport->polls, 0) << "moved on with nothing under way";
    client.get(owner, "http://h/late", record());
    runtime.idled.emit();
    EXPECT_EQ(transport->polls, 1);
    transport->last->response = {200, "late"};
    transport->last->finished = true;
    // The transfer has finished, but idling only moves it on; the callback waits for the step
    // below.
    runtime.idled.emit();
    EXPECT_TRUE(replies.empty());
    step();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].body, "late");
}

TEST_F(Http, OnlySilenceTimesOut) {
    std::vector<float> progress;
    client.send(owner, {.url = "http://h/slow", .timeoutSeconds = 1}, record(),
                unowned([&](float percent) { progress.push_back(percent); }));
    // With four bytes expected, each byte added below is worth 25 percent.
    transport->last->expectedBytes = 4;
    for (int i = 0; i < 3; ++i) {
        step(50);
        transport->last->response.body += 'x';
    }
    // The last byte came after a step, so the first of these 60 sees it and restarts the wait. At
    // 60 steps a second the silence is then just short of the one second allowed, and the next
    // step completes it.
    step(60);
    EXPECT_TRUE(replies.empty());
    step();
    EXPECT_EQ(progress, (std::vector<float>{25, 50, 75}));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].error, "timed out");
    EXPECT_TRUE(transport->last->abandoned);
}

TEST_F(Http, OverARealSocket) {
    runtime.app().drop<HttpTransport>();
    const struct {
        std::string reply;
        // Zero marks a reply that must fail: one promises 9 bytes and closes after 3, the other
        // redirects to a file address.
        int status;
    } cases[] = {{"HTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok", 201},
                 {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", 0},
                 {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", 0}};
    for (const auto& c : cases) {
        asio::io_context context;
        // Port 0 lets the system choose a free one. The acceptor listens before the request is
        // sent, so the client can connect even if the thread starts late.
        asio::ip::tcp::acceptor acceptor(context, {asio::ip::address_v4::loopback(), 0});
        const std::string url =
            fmt::format("http://127.0.0.1:{}/index?a=b c", acceptor.local_endpoint().port());
        std::string request;
        std::thread server([&] {
            auto socket = acceptor.accept();
            asio::read_until(socket, asio::dynamic_buffer(request), "the-body");
            asio::write(socket, asio::buffer(c.reply));
        });
        replies.clear();
        client.post(owner, url, "the-body", record());
        // Steps until the reply is in, sleeping between them since a real socket needs real time.
        for (; replies.empty(); step()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The thread writes to the request string, so it must end before the checks read it.
        server.join();

        EXPECT_TRUE(request.starts_with("POST /index?a=b%20c ")) << request;
        EXPECT_EQ(replies[0].status, c.status) << c.reply;
        EXPECT_EQ(replies[0].body, c.status ? "ok" : "");
    }
}

TEST_F(Http, APackageIsAppliedOnceAndNeverSetsTheVersion) {
    // The "./" spelling names the same file as "version.txt", and must be left out all the same.
    const std::string package = zipOf({{"data/a.json", "new"}, {"./version.txt", "9.9.9"}});
    EXPECT_EQ(apply(package), Result::Success);
    EXPECT_EQ(apply(package), Result::NoNewVersion);
    FileUtils& files = FileUtils::getInstance();
    EXPECT_EQ(Disk::read(files.dataPath("update/data/a.json")), "new");
    EXPECT_FALSE(Disk::isFile(files.dataPath("update/version.txt")));
}

TEST_F(Http, ABadPackageIsRefusedWhole) {
    const Entry good{"good.txt", "good"};
    const std::string& folder = FileUtils::getInstance().dataFolder();
    std::string damaged = zipOf({good, {"b.txt", "checksummed"}});
    // The content is stored uncompressed, so changing one byte leaves a readable archive whose
    // checksum no longer matches.
    damaged[damaged.find("checksummed")] = 'X';
    const std::string packages[] = {zipOf({good, {"../out.txt", "x"}}),
                                    zipOf({good, {folder + "/out.txt", "x"}}),
                                    zipOf({good, {"link", "/etc", 0120777}}),
                                    damaged,
                                    "<html>",
                                    ""};
    for (const std::string& package : packages) {
        // Every package comes with the same version, so a version remembered after a failure would
        // turn the next result into NoNewVersion. The empty listing also shows that the good
        // entry, which comes first in four of them, was not left behind.
        EXPECT_EQ(apply(package), Result::UnpackError);
        EXPECT_EQ(Disk::list(folder), std::vector<std::string>());
    }
}

TEST(Url, HostsAndPercentEncoding) {
    // The name before the "@", the port and the address inside the query must not be taken for the
    // host.
    EXPECT_EQ(Url::host("https://trusted.example:pw@real.example:8443/a?b=http://c"), "real.example");
    EXPECT_EQ(Url::host("no address"), "");
    EXPECT_EQ(Url::encode("a+b/云 ="), "a%2Bb%2F%E4%BA%91%20%3D");
    // A plus sign stays a plus sign and does not become a space, matching encode, which writes a
    // space as %20.
    EXPECT_EQ(Url::decode("a+b%2F%E4%BA%91"), "a+b/云");
}
