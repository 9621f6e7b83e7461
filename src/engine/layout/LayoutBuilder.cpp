/*
 * Builds the nodes of a layout from its parsed tags, depth first. `buildTree` creates the element,
 * builds and adds its children, has the `Arranger` place them, reads the clips and then calls
 * `onLayoutLoaded`. `create` takes a node from the element table or from another layout, and both
 * ways end with `configure` and `Arranger::adoptFromLayout`. Errors get the line of the tag at
 * work through `atLine`.
 */
#include "engine/layout/LayoutBuilder.h"

#include <algorithm>

#include "engine/animation/Timeline.h"
#include "engine/layout/Arranger.h"
#include "engine/layout/ClipReader.h"
#include "engine/layout/Elements.h"
#include "engine/layout/Layout.h"

namespace {

/// Bounds what includes inside repeats can multiply to.
constexpr int kMaxNodes = 20000;

}  // namespace

Ref<Node> LayoutBuilder::build(const Tag& tag) {
    Ref<Node> root = buildTree(tag);
    // They last as long as the prototype does, and would pass for leaks.
    for (const Ref<Node>& kept : templates_) kept->stopCounting();
    return root;
}

Ref<Node> LayoutBuilder::buildTree(const Tag& tag) {
    const Ref<Node> node = atLine(file_, tag.line, [&] { return create(tag); });
    // The rounds of a repeat that uses no variable are the same element again: the first is built and the
    // others are copies of it as it was built, which costs a small part of building each.
    std::vector<std::pair<const Tag*, Ref<Node>>> built;
    const auto add = [&](const Tag& child, const Ref<Node>& made) {
        atLine(file_, child.line, [&] { node->addLayoutChild(made); });
        // A child that still has no parent was kept apart by its element. It is noted here so that
        // `build` can stop counting it once the tree is done.
        if (!made->getParent()) templates_.push_back(made);
        Arranger::enlist(*made);
    };
    for (auto child = tag.children.begin(); child != tag.children.end(); ++child) {
        if (child->name == "clip") continue;
        const auto twin =
            std::ranges::find_if(built, [&](const auto& copy) { return *copy.first == *child; });
        const auto copyOf = [&](const Node& pristine) {
            return atLine(file_, child->line, [&] {
                // A copy does not pass through `create`, so the limit is checked here as well.
                checkSize();
                return pristine.clone();
            });
        };
        const Ref<Node> made = twin == built.end() ? buildTree(*child) : copyOf(*twin->second);
        const auto sameLine = [&](const Tag& later) { return later.line == child->line; };
        const Node* pristine = twin == built.end() ? nullptr : twin->second.get();
        if (!pristine) {
            const auto next = std::find_if(std::next(child), tag.children.end(), sameLine);
            if (child->copies > 1 || (next != tag.children.end() && *next == *child)) {
                // The spare copy is taken before `add`, which hands the node to its parent and to
                // the `Arranger`. It is made only when a further copy or an equal tag will need
                // it, so elements that occur once cost no extra clone.
                pristine = built.emplace_back(&*child, made->clone()).second.get();
            }
        }
        add(*child, made);
        // Starts at 1, since the node made above was the first copy.
        for (int copy = 1; copy < child->copies; ++copy) add(*child, copyOf(*pristine));
    }
    Arranger::placeChildren(node->contentNode());
    // Last, since tracks name the children.
    for (const Tag& child : tag.children) {
        for (int copy = 0; child.name == "clip" && copy < child.copies; ++copy) readClip(child, file_, *node);
    }
    atLine(file_, tag.line, [&] { node->onLayoutLoaded(); });
    return node;
}

void LayoutBuilder::checkSize() const {
    // The live count covers nodes from outside this build too, hence the difference from the count
    // at the builder's construction.
    if (Node::liveCount() - nodesBefore_ > kMaxNodes) throw Error("the layout is too large");
}

Ref<Node> LayoutBuilder::create(const Tag& tag) {
    checkSize();
    return tag.name == "include" || tag.name == "effect" ? createFromFile(tag) : createElement(tag);
}

Ref<Node> LayoutBuilder::createElement(const Tag& tag) {
    const Element* element = findElement(tag.name);
    if (!element) throw Error(fmt::format("there is no element <{}>", tag.name));
    const Ref<Node> node = element->create();
    // The order sets the priority: the default style, then the named styles from left to right,
    // then the tag's own attributes, so that each can override what came before.
    applyStyle(*node, tag.name, "default");
    if (const std::optional<Attribute> styles = tag.find("style")) {
        for (const std::string_view style : styles->words()) applyStyle(*node, tag.name, style);
    }
    configure(*node, tag, {"style"});
    Arranger::adoptFromLayout(*node, element->isContainer);
    return node;
}

Ref<Node> LayoutBuilder::createFromFile(const Tag& tag) {
    // This is a clone, so the attributes set below change this one use of the file and not the
    // prototype.
    const Ref<Node> node = loadLayout(tag.require("file").text());
    if (tag.name == "include") {
        configure(*node, tag, {"file"});
    } else {
        configure(*node, tag, {"file", "clip", "loop", "play"});
        // An option that is left out counts as on: an effect plays and loops unless its tag says
        // "false".
        const auto isOn = [&](std::string_view name) { return !tag.find(name) || tag.find(name)->flag(); };
        const std::optional<Attribute> clip = tag.find("clip");
        if (isOn("play")) node->timeline().playOnEnter(clip ? clip->text() : "", isOn("loop"));
    }
    Arranger::adoptFromLayout(*node, false);
    return node;
}

void LayoutBuilder::configure(Node& node, const Tag& tag, std::initializer_list<std::string_view> skipped) {
    for (const auto& [key, value] : tag.attributes) {
        if (std::ranges::count(skipped, key) > 0) continue;
        // "title.text" reaches into what was included.
        const std::string_view name = key;
        // The last dot splits the key, so "row.title.text" sets `text` on what `find` gives for
        // "row.title".
        const size_t dot = name.rfind('.');
        const bool isOwn = dot == std::string_view::npos;
        Node& target = isOwn ? node : node.find(name.substr(0, dot));
        if (!target.configure({isOwn ? name : name.substr(dot + 1), value})) tag.rejectAttribute(key);
        target.repaint();
    }
}
