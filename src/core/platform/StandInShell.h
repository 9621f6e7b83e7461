#pragma once

#include <vector>

#include "base/Json.h"
#include "core/platform/AppShell.h"

/// Answers as a phone's shell and its channel SDK would: every login and payment succeeds. It remembers what
/// it was told. It may be made before the client that it serves.
class StandInShell : public AppShell {
public:
    struct MessageBox {
        std::string text, title;
    };

    using AppShell::AppShell;

    bool recvGameMsg_kiv(const std::string& message) override;
    bool registPlatHandle_Kiv(Entry entry) override;
    std::optional<std::string> recvGameMsg_kiv_sync(const std::string& message) override;
    std::string getAppInfo() override;
    std::optional<std::string> getAppConfig(const std::string& mode, const std::string& key,
                                            const std::string& fallback) override;
    std::string getPhoneID() override;
    int getNetState() override;
    int getBatteryLevel() override;
    /// Made up once for each data folder, so that the machine's real address never leaves it.
    std::string getSimulatorMacAddress() override;
    void showDebugMessageBox(const std::string& text, const std::string& title) override;

    /// Sends the game a message in the next step.
    void deliver(std::string_view type, std::string_view func, const Json& data = {});
    /// While false, the channel SDK answers nothing by itself.
    void setAnswering(bool answering) { answering_ = answering; }
    void setAppConfig(const std::string& mode, const std::string& key, const std::string& value);

    /// The last messages as records {cls, func, type, data}, without the wrapping that iOS wants.
    const std::vector<Json>& messages() const { return messages_; }
    /// Those of one `func`.
    std::vector<Json> messages(std::string_view func) const;
    const std::vector<MessageBox>& messageBoxes() const { return messageBoxes_; }

private:
    Json remember(const std::string& message);
    void playChannel(const std::string& func);
    Json systemInfo(const std::string& key);

    Entry entry_;
    bool answering_ = true;
    Json appConfig_ = Json::object();
    std::vector<Json> messages_;
    std::vector<MessageBox> messageBoxes_;
};
