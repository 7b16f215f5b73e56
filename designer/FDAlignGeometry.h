#pragma once
// The geometry of the layout operations as plain functions over rectangles:
// lining up, spacing and centring a group along one axis, giving a group a
// common width or height, and snapping a coordinate to the design grid. No
// control or window is involved, so every rule can be checked on numbers.
//
// Divisions truncate toward zero and remainders take the dividend's sign, as
// the designer's arithmetic does everywhere (negative coordinates included).

#include <span>
#include <vector>

#include "designer/FDTypes.h"
#include "win/WinTypes.h"

namespace fd::layout {

// One axis of a rectangle: its start (left or top) and its extent (width or height).
struct TSpan {
    int Start = 0;
    int Extent = 0;
    friend bool operator==(const TSpan&, const TSpan&) = default;
};

TSpan HorizontalSpan(const win::RECT& R);
TSpan VerticalSpan(const win::RECT& R);

// The four orderings of a group: -1, 0 or 1 as the first one's sort value
// (start, or start plus extent for the far edge) is smaller, equal or greater.
int CompareStart(const TSpan& A, const TSpan& B);
int CompareEnd(const TSpan& A, const TSpan& B);
int CompareLeft(const win::RECT& A, const win::RECT& B);
int CompareRight(const win::RECT& A, const win::RECT& B);
int CompareTop(const win::RECT& A, const win::RECT& B);
int CompareBottom(const win::RECT& A, const win::RECT& B);

// The new starts of a group aligned along one axis by Mode, in the order of
// Spans. ParentExtent is the client width (height) of their common parent,
// used by amWindowCenter only. The modes that line controls up against each
// other need two spans or more; with fewer every span keeps its start.
std::vector<int> AlignAxis(std::span<const TSpan> Spans, TAlignMode Mode, int ParentExtent);

// The new extents of a group by Mode: the smallest, the largest, or Value.
std::vector<int> SizeAxis(std::span<const int> Extents, TSizeMode Mode, int Value);

// Rectangles aligned on both axes (the horizontal pass, then the vertical
// one), keeping their sizes; Parent is the parent's client size.
std::vector<win::RECT> AlignRects(std::span<const win::RECT> Rects, TAlignMode HorMode,
                                  TAlignMode VerMode, win::SIZE Parent);
// Rectangles given common widths, then heights, keeping their top-left corners.
std::vector<win::RECT> SizeRects(std::span<const win::RECT> Rects, TSizeMode WidthMode,
                                 int WidthValue, TSizeMode HeightMode, int HeightValue);

// The grid line nearest to Coordinate for a grid of Step pixels (Step >= 2):
// a remainder below half a step goes back, from half a step on forward;
// a negative coordinate always moves toward zero.
int SnapToGridLine(int Coordinate, int Step);

} // namespace fd::layout
