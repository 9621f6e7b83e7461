#pragma once

#include <array>
#include <string>

#include "app/views/stage/View.h"
#include "protocol/ActivityEnums.h"

/// What one account task's page asks for.
struct AccountTask {
    ACCOUNT_TYPE kind;
    const char* layout;
    struct Field {
        const char* name;
        const char* prompt;
        /// A phone number: digits alone.
        bool digitsOnly;
    };
    std::array<Field, 2> fields;
    /// Whether the page has the code button and its cool-down.
    bool sendsCode;
};

/// A reward-centre page of an account task, the real name or the phone: two fields over the task's state,
/// and the reward once it is done. What is typed goes only into the request.
class CertificationView : public View {
public:
    /// The real-name page.
    CertificationView();
    explicit CertificationView(const AccountTask& task) : task_(task) {}

    void showConfig(const Json& rows);
    void showStatus(const Json& status);

protected:
    void onEnter() override;

private:
    void bindField(int index);
    void check();
    void sendCode();
    void bind();
    void setTimeCountDown();

    const AccountTask& task_;
    std::array<std::string, 2> values_;
};

/// The phone page: a number, the code sent to it, and a minute's wait between codes.
struct PhoneBindView {
    static Ref<Node> create();
};
