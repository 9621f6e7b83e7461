#pragma once

#include <string>
#include <string_view>

#include "base/Owner.h"

class Node;

/// The platform's voice chat: it records, uploads and plays short voice messages. Every call names the node
/// that `createNewSDK` made. It answers in later steps with `LM_VOICE`, an `LM_GeneralInfo` whose text is the
/// JSON {funcID, data}: 1 a status, 2 login, 3 the end of a recording {time}, 4 an upload {retCode, url,
/// time, ext}, 5 play.
class VoiceSDK_Helper : public Owner {
public:
    enum Reply { switchStatus = 1, login = 2, record = 3, upload = 4, play = 5, download = 6 };
    enum Status {
        unexist = -1,
        unknown = 0,
        init = 1,
        loggedIn = 2,
        playing = 4,
        recording = 8,
        uploading = 16,
        waitPlaying = 32,
        none = 64,
    };

    /// The client's own; a stand-in where it was given none.
    static VoiceSDK_Helper& getInstance();

    virtual Ref<Node> createNewSDK() = 0;
    virtual void sendString_init(Node& sdk, const std::string& appID, bool flag) = 0;
    virtual void sendString_login(Node& sdk, const std::string& name, const std::string& uniqueID) = 0;
    /// `ext` comes back with the upload.
    virtual void sendString_record(Node& sdk, const std::string& ext) = 0;
    virtual void sendString_stop(Node& sdk) = 0;
    /// "upload" or "logout".
    virtual void sendString(Node& sdk, std::string_view command) = 0;
    /// `tapped` is false for a voice that plays by itself.
    virtual void sendString_play(Node& sdk, const std::string& url, bool tapped) = 0;

protected:
    /// Posts `LM_VOICE` in the next step.
    static void report(int funcID, const class Json& data);
};
