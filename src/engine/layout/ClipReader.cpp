/*
 * Turns a clip tag into a `Clip` on the root's timeline. The child tags become tracks and events
 * first, and the clip's duration grows to the latest end among them. The clip's own attributes
 * come after that, because a stated duration is checked against this end. An error in a part
 * carries that part's line, an error in the clip's own attributes the line of the clip.
 */
#include "engine/layout/ClipReader.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/animation/Timeline.h"

namespace {

double timeOf(const Attribute& attribute) {
    const float seconds = attribute.number();
    if (seconds < 0) attribute.reject("a time");
    return seconds;
}

// How a key's value reads depends on the property. Kinds with a single number leave the second one
// at 0, and a flag becomes 1 or 0.
Vec2 valueOf(Track::Property property, const Attribute& value) {
    switch (property) {
        case Track::Property::Move: return value.point();
        case Track::Property::Scale: return value.pair();
        case Track::Property::Visible: return {value.flag(), 0};
        default: return {value.number(), 0};
    }
}

Track readTrack(const Tag& tag, const Node& root) {
    Track track;
    // Wrapping the tag's name as an attribute lets `choice` reject unknown tracks and give a
    // position. That position is cast to the enum, so the words must stand in the order of its
    // enumerators.
    const Attribute kind("track", tag.name);
    track.property =
        static_cast<Track::Property>(kind.choice({"move", "scale", "fade", "rotate", "visible"}));
    tag.allowOnly({"node", "keys", "smooth"});
    if (const std::optional<Attribute> target = tag.find("node")) {
        track.target = target->text();
        root.find(track.target);
    }
    track.smooth = tag.find("smooth") && tag.find("smooth")->flag();

    const Attribute keys = tag.require("keys");
    // For a move, "0:10 20,1:30 40" gives the key (10, 20) at time 0 and the key (30, 40) at time
    // 1.
    for (const std::string& key : stringSplit(keys.text(), ",")) {
        const std::vector<std::string> sides = stringSplit(key, ":");
        if (sides.size() != 2) keys.reject("a list of 'time: value'");
        track.keys.push_back({timeOf({"keys", sides[0]}), valueOf(track.property, {"keys", trim(sides[1])})});
    }
    // Equal times pass. The order also lets `addPart` take the last key's time as the end of the
    // track.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) {
        keys.reject("a list in the order of time");
    }
    return track;
}

/// Gives the time at which the track or event ends.
double addPart(Clip& clip, const Tag& tag, const Node& root) {
    if (tag.name != "event") return clip.tracks.emplace_back(readTrack(tag, root)).keys.back().time;
    tag.allowOnly({"name", "time"});
    const double time = timeOf(tag.require("time"));
    clip.addEvent(time, std::string(tag.require("name").text()));
    return time;
}

}  // namespace

void readClip(const Tag& tag, std::string_view file, Node& root) {
    const Ref<Clip> clip = make<Clip>();
    for (const Tag& part : tag.children) {
        for (int copy = 0; copy < part.copies; ++copy) {
            const double end = atLine(file, part.line, [&] { return addPart(*clip, part, root); });
            clip->duration = std::max(clip->duration, end);
        }
    }
    atLine(file, tag.line, [&] {
        tag.allowOnly({"name", "duration", "play"});
        clip->name = tag.require("name").text();
        if (const std::optional<Attribute> duration = tag.find("duration")) {
            // With keys up to 2, a duration of 1.5 is rejected, while 3 prolongs the clip past its
            // last key.
            if (timeOf(*duration) < clip->duration) duration->reject("long enough for the keys and events");
            clip->duration = timeOf(*duration);
        }
        root.timeline().addClip(clip);
        if (const std::optional<Attribute> play = tag.find("play")) {
            root.timeline().playOnEnter(clip->name, play->choice({"once", "loop"}) == 1);
        }
    });
}
