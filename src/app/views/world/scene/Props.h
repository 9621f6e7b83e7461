#pragma once

class MapInfo;
class Node;

/// Adds what stands upright on a map, each at the depth of its foot: trees, rocks and buildings.
void addProps(Node& parent, const MapInfo& map);
