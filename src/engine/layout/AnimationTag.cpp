/*
 * Builds a drawing tag from a JSON record: the text under its children is parsed as markup, its
 * other plain keys become attributes, and each clip becomes a child tag of its own. Events are
 * given as shares of a clip and turned into seconds here, so the same record suits clips of
 * different lengths.
 */
#include "engine/layout/AnimationTag.h"

namespace {

constexpr double kDefaultSeconds = 1;
/// The shares of a clip in which an effect that fades comes and goes.
constexpr double kFadeIn = 0.1, kFadeOut = 0.2;

Tag clipTag(const Json& record, const std::string& clip, double seconds) {
    Tag tag{.name = "clip", .attributes = {{"name", clip}, {"duration", fmt::format("{}", seconds)}}};
    // A key with a slash belongs to the clip before it, one without to every clip:
    // "animation0/hit" at 0.5 gives a clip of 2 seconds the event "hit" at 1.
    for (const auto& [key, share] : record["events"].members()) {
        const size_t slash = key.find('/');
        if (slash != std::string::npos && key.substr(0, slash) != clip) continue;
        const std::string event = slash == std::string::npos ? key : key.substr(slash + 1);
        tag.children.push_back(
            {.name = "event",
             .attributes = {{"name", event}, {"time", fmt::format("{}", share.asReal() * seconds)}}});
    }
    if (record["fades"].asBool()) {
        // For 2 seconds the keys fall at 0, 0.2, 1.6 and 2.
        const std::string keys = fmt::format("0: 0, {}: 255, {}: 255, {}: 0", kFadeIn * seconds,
                                             (1 - kFadeOut) * seconds, seconds);
        tag.children.push_back({.name = "fade", .attributes = {{"keys", keys}}});
    }
    return tag;
}

}  // namespace

Tag animationTag(const Json& record, std::string_view name) {
    Tag tag = Tag::parse(fmt::format("<drawing>{}</drawing>", record["children"].asText()), name);
    for (const auto& [key, value] : record.members()) {
        if (key == "children" || key == "clips" || key == "duration" || key == "events" || key == "fades")
            continue;
        // An effect is a point, unless it is to follow its parent's size.
        const bool isExtent = key == "size" && value.asText().find('%') == std::string::npos;
        tag.attributes.emplace_back(isExtent ? "extent" : key,
                                    value.isBool() ? value.dump() : value.asText());
    }
    // Without clips of its own, a record gets a single one, as long as its duration.
    const Json clips = record.has("clips")
                           ? record["clips"]
                           : Json::object({{"animation0", record["duration"].asReal(kDefaultSeconds)}});
    for (const auto& [clip, seconds] : clips.members())
        tag.children.push_back(clipTag(record, clip, seconds.asReal()));
    return tag;
}
