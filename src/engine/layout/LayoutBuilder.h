#pragma once

#include "engine/layout/Tag.h"
#include "engine/scene/Node.h"

/// Makes the nodes of one layout file. res/layouts/README.md describes the language.
class LayoutBuilder {
public:
    /// Errors name `file`.
    explicit LayoutBuilder(std::string_view file) : file_(file) {}
    Ref<Node> build(const Tag& tag);

private:
    Ref<Node> buildTree(const Tag& tag);
    Ref<Node> create(const Tag& tag);
    void checkSize() const;
    static Ref<Node> createElement(const Tag& tag);
    static Ref<Node> createFromFile(const Tag& tag);
    static void configure(Node& node, const Tag& tag, std::initializer_list<std::string_view> skipped);

    std::string_view file_;
    /// Children that their element keeps outside the tree: a table's cell.
    std::vector<Ref<Node>> templates_;
    int nodesBefore_ = Node::liveCount();
};
