#include "tests/harness/abuse/Copy.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>

#include "base/Error.h"

namespace fs = std::filesystem;

namespace {

void writeAll(int pipe, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = write(pipe, data, size);
        if (written <= 0) _exit(3);  // the parent is gone
        data += written;
        size -= static_cast<size_t>(written);
    }
}

std::string readAll(int pipe) {
    std::string all;
    char buffer[65536];
    for (ssize_t got = 0; (got = read(pipe, buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            all.append(buffer, static_cast<size_t>(got));
        else if (errno != EINTR)
            throw Error("cannot read from the process copy");
    }
    return all;
}

/// Records are a kind, the text's length in eight bytes, and the text; a copy that dies may leave the last
/// one cut short.
std::vector<CopyEnded::Record> recordsOf(std::string_view bytes) {
    std::vector<CopyEnded::Record> records;
    constexpr size_t kHead = 1 + sizeof(uint64_t);
    while (bytes.size() >= kHead) {
        uint64_t length = 0;
        std::memcpy(&length, bytes.data() + 1, sizeof length);
        if (bytes.size() - kHead < length) break;
        records.push_back({bytes[0], std::string(bytes.substr(kHead, length))});
        bytes.remove_prefix(kHead + length);
    }
    return records;
}

std::string faultOf(int status) {
    if (WIFSIGNALED(status)) return fmt::format("signal {}", WTERMSIG(status));
    return fmt::format("exit code {}", WEXITSTATUS(status));
}

/// Keeps a folder's files as they are, to put them back later.
class Kept {
public:
    explicit Kept(std::string folder) : folder_(std::move(folder)) {
        if (folder_.empty()) return;
        // A copy may make copies of its own, which keep the folder too.
        copy_ = fmt::format("{}.kept-{}", folder_, getpid());
        fs::remove_all(copy_);
        fs::copy(folder_, copy_, fs::copy_options::recursive);
    }
    ~Kept() {
        if (folder_.empty()) return;
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        fs::rename(copy_, folder_, ignored);
    }
    Kept(const Kept&) = delete;

private:
    std::string folder_;
    std::string copy_;
};

}  // namespace

void Teller::tell(char kind, std::string_view text) {
    std::string record(1, kind);
    const uint64_t length = text.size();
    record.append(reinterpret_cast<const char*>(&length), sizeof length);
    record.append(text);
    writeAll(pipe_, record.data(), record.size());
}

CopyEnded inCopy(const std::function<void(Teller&)>& work, const std::string& folder) {
    const Kept kept(folder);
    int ends[2];
    if (pipe(ends) != 0) throw Error("cannot make a pipe");
    std::fflush(nullptr);  // or the copy would print it again
    const pid_t child = fork();
    if (child < 0) throw Error("cannot copy the process");
    if (child == 0) {
        close(ends[0]);
        Teller teller(ends[1]);
        try {
            work(teller);
        } catch (const std::exception& error) {
            teller.tell('!', error.what());
        }
        std::fflush(nullptr);
        _exit(0);  // the parent's objects are the parent's to end
    }
    close(ends[1]);
    CopyEnded ended;
    std::string bytes;
    try {
        bytes = readAll(ends[0]);
    } catch (...) {
        close(ends[0]);
        waitpid(child, nullptr, 0);
        throw;
    }
    close(ends[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ended.told = recordsOf(bytes);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ended.fault = faultOf(status);
    return ended;
}
