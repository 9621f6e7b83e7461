#pragma once

class Node;
struct ItemDetailRequest;

/// Fills the blocks of the detail view's attribute list, and removes those that have nothing to say.
void fillItemAttributeBlocks(Node& list, const ItemDetailRequest& request);
