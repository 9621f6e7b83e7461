#include "protocol/messages/JsonFunction.h"

void JsonFunctionMessage::assign(ModuleID module, FuncID function, const Json& payload) {
    setModuleID(module);
    setFuncID(function.value());
    setJsonData(payload.isText() ? payload.asText() : payload.dump());
}

const Json& JsonFunctionMessage::data() const {
    if (decodedText_ != getJsonData()) {
        decodedText_ = getJsonData();
        data_ = Json::parse(decodedText_);
    }
    return data_;
}
