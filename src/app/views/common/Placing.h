#pragma once

#include <optional>

#include "engine/scene/Node.h"

class Label;
class ListView;

namespace Sound {
inline constexpr std::string_view Tab = "sound/112.mp3";
inline constexpr std::string_view Close = "sound/113.mp3";
}  // namespace Sound

/// Adds `view` to `parent` so that it covers the screen, wherever the parent stands and however small it is.
void addOverScreen(Node& parent, const Ref<Node>& view, std::optional<int> z = {});

/// As `addOverScreen`; without a parent the view becomes a dialog of the in-game layer.
void addAsDialog(Node* parent, const Ref<Node>& view, std::optional<int> z = {});

/// Shrinks `frame` by the room that `list` leaves under its items, to no less than `leastHeight`, and lays
/// `root` out again, so that a short text stands in a box of its own size rather than a near-empty one.
void fitFrameToList(Node& frame, const ListView& list, float leastHeight, Node& root);

/// Grows `frame` by the length of `list`'s items that the list cannot show, to no more than `mostHeight`, and
/// lays `root` out again, so that a few rows more than its room show whole rather than the last one cut.
void growFrameToList(Node& frame, const ListView& list, float mostHeight, Node& root);

/// The end of a list at which it rests: its head, scrolled to its first row, or its foot, scrolled to its
/// last (a log, its newest line at the foot).
enum class ListEnd { Head, Foot };

/// Keeps a vertical `list` of rows of differing heights (skills, log lines), which `whole-rows` cannot step,
/// to whole rows at rest: it takes the room its layout gives it again (a list that no layout places keeps its
/// box), rests at `end`, and is shortened at the other end so that the row that end cuts stands wholly out of
/// sight, the end it rests at staying where it is. A row counts as drawn, with what hangs out of its box (a
/// name's underline). The room that row took stays blank. Nothing is cut when no row is cut, or the cut row
/// is taller than the list; called again, after rows came or the window changed size, it trims anew.
void trimToWholeRows(ListView& list, ListEnd end = ListEnd::Head);

/// `trimToWholeRows`, kept so as the window changes size, with `frame` (a backdrop or panel around the list,
/// or none) closing up under the list by the room the trim frees. Now and after each change of the window's
/// size, the frame and the list take the room their layouts give them again, the list is trimmed, the frame
/// gives up what the list gave up, and the list takes its place and room in the closed frame from its layout
/// (trimmed anew where its layout does not follow the frame's). Called again, after rows came or went, it
/// trims anew and keeps to the window as before.
void keepToWholeRows(ListView& list, ListEnd end = ListEnd::Head, Node* frame = nullptr);

/// Shrinks `frame` by `spare`, the room that its content leaves empty, to no less than `leastHeight`, and
/// lays `root` out again.
void fitFrameBySpare(Node& frame, float spare, float leastHeight, Node& root);

/// Lays out a score panel of two sides, ours in a column left of its middle and the other's right of it, with
/// what stands in the middle kept there: at its own width (form 0), or narrowed where the screen has no room
/// for that (form 1), the sides' texts closer in. A lane's `Forms` of two.
void shapeScoreSides(Node& panel, int form);

/// Sets `label` in one row, drawn smaller where it is wider than `oneRowMost`, or, with `rows` of 2 or more,
/// wrapping over that many rows of about equal length, centred: a narrower form of a notice's text.
void setTextRows(Label& label, int rows, float oneRowMost);
