// Smart guides over plain rectangles: one axis is worked out with x as the
// axis, the other by the same code on transposed rectangles.

#include "designer/FDGuideGeometry.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "win/Rects.h"

namespace fd::guides {

namespace {

using TAxis = TGuideIndex::TAxis;

win::RECT Transposed(const win::RECT& R) {
    return {R.top, R.left, R.bottom, R.right};
}

// The centre line, rounded down also for negative coordinates.
int Mid(int Lo, int Hi) {
    const int Sum = Lo + Hi;
    return Sum >= 0 ? Sum / 2 : -((-Sum + 1) / 2);
}
int MidX(const win::RECT& R) {
    return Mid(R.left, R.right);
}

bool OverlapAcross(const win::RECT& A, const win::RECT& B) {
    return A.top < B.bottom && B.top < A.bottom;
}

TAxis BuildAxis(std::vector<win::RECT> Rects, const win::RECT& Client) {
    TAxis Axis;
    Axis.Client = Client;
    std::vector<TAxis::TSpan> Spans;
    auto AddLines = [&Spans](const win::RECT& R) {
        for (int Pos : {int(R.left), MidX(R), int(R.right)})
            Spans.push_back({Pos, R.top, R.bottom});
    };
    AddLines(Client);
    for (const win::RECT& R : Rects)
        AddLines(R);
    std::sort(Spans.begin(), Spans.end(),
              [](const TAxis::TSpan& A, const TAxis::TSpan& B) { return A.Pos < B.Pos; });
    for (const TAxis::TSpan& S : Spans) {
        if (!Axis.Lines.empty() && Axis.Lines.back().Pos == S.Pos) {
            Axis.Lines.back().From = std::min(Axis.Lines.back().From, S.From);
            Axis.Lines.back().To = std::max(Axis.Lines.back().To, S.To);
        } else {
            Axis.Lines.push_back(S);
        }
    }
    // The gaps present: each rectangle and its nearest neighbour after it
    // among those beside it.
    for (const win::RECT& A : Rects) {
        int Nearest = INT_MAX;
        for (const win::RECT& B : Rects)
            if (&A != &B && OverlapAcross(A, B) && B.left >= A.right)
                Nearest = std::min<int>(Nearest, B.left);
        if (Nearest == INT_MAX || Nearest == A.right) continue;
        for (const win::RECT& B : Rects)
            if (&A != &B && OverlapAcross(A, B) && B.left == Nearest)
                Axis.Pairs.push_back({Nearest - int(A.right), A, B});
    }
    std::sort(Axis.Pairs.begin(), Axis.Pairs.end(),
              [](const TAxis::TGapPair& A, const TAxis::TGapPair& B) { return A.Gap < B.Gap; });
    for (const TAxis::TGapPair& P : Axis.Pairs)
        if (Axis.Gaps.empty() || Axis.Gaps.back() != P.Gap) Axis.Gaps.push_back(P.Gap);
    Axis.Rects = std::move(Rects);
    return Axis;
}

// The moving edges along the axis: Lo is the left edge, Hi the right.
struct TAxisEdges {
    bool Lo = false;
    bool Hi = false;
    bool Move() const { return Lo && Hi; }
};

// The neighbours before and after R among the rectangles beside it, with
// Slack pixels of overlap allowed (a rectangle about to snap may overlap).
struct TNeighbours {
    const win::RECT* Before = nullptr;
    const win::RECT* After = nullptr;
};
TNeighbours FindNeighbours(const TAxis& Axis, const win::RECT& R, int Slack) {
    TNeighbours N;
    for (const win::RECT& A : Axis.Rects) {
        if (!OverlapAcross(A, R)) continue;
        if (MidX(A) < MidX(R) && A.right <= R.left + Slack &&
            (N.Before == nullptr || A.right > N.Before->right))
            N.Before = &A;
        if (MidX(A) > MidX(R) && A.left >= R.right - Slack &&
            (N.After == nullptr || A.left < N.After->left))
            N.After = &A;
    }
    return N;
}

// Where a moving edge or the centre line of From ends up for a shift D.
struct TChoice {
    int Delta = 0;
    int Distance = INT_MAX;
};

// The acceptance of a shift: within the threshold and, for a key press, a
// feature strictly beyond its old place in the step's direction.
struct TRule {
    int Threshold = 0;
    int Direction = 0; // 0: any; +1 or -1: a key press that way
    int Step = 0;      // the key's shift from the old place to Proposed
    bool Accepts(int Delta) const {
        if (std::abs(Delta) > Threshold) return false;
        return Direction == 0 || (Step + Delta) * Direction > 0;
    }
};

void Consider(TChoice& Best, int Delta, const TRule& Rule) {
    if (Rule.Accepts(Delta) && std::abs(Delta) < Best.Distance) Best = {Delta, std::abs(Delta)};
}

void ConsiderLines(TChoice& Best, const TAxis& Axis, int Feature, const TRule& Rule) {
    auto It = std::lower_bound(Axis.Lines.begin(), Axis.Lines.end(), Feature - Rule.Threshold,
                               [](const TAxis::TSpan& S, int V) { return S.Pos < V; });
    for (; It != Axis.Lines.end() && It->Pos <= Feature + Rule.Threshold; ++It)
        Consider(Best, It->Pos - Feature, Rule);
}

// Gaps of the index within the threshold of Gap: the shift that makes the
// gap equal to each is Sign * (G - Gap).
void ConsiderGaps(TChoice& Best, const TAxis& Axis, int Gap, int Sign, const TRule& Rule) {
    auto It = std::lower_bound(Axis.Gaps.begin(), Axis.Gaps.end(), Gap - Rule.Threshold);
    for (; It != Axis.Gaps.end() && *It <= Gap + Rule.Threshold; ++It)
        Consider(Best, Sign * (*It - Gap), Rule);
}

TChoice ChooseShift(const TAxis& Axis, const win::RECT& P, TAxisEdges Edges, const TRule& Rule) {
    TChoice Best;
    if (!Edges.Lo && !Edges.Hi) return Best;
    if (Edges.Lo) ConsiderLines(Best, Axis, P.left, Rule);
    if (Edges.Move()) ConsiderLines(Best, Axis, MidX(P), Rule);
    if (Edges.Hi) ConsiderLines(Best, Axis, P.right, Rule);
    const TNeighbours N = FindNeighbours(Axis, P, Rule.Threshold);
    // A line wins over a gap at the same distance: gaps only when strictly nearer.
    TChoice Gap;
    if (Edges.Lo && N.Before != nullptr)
        ConsiderGaps(Gap, Axis, P.left - N.Before->right, +1, Rule);
    if (Edges.Hi && N.After != nullptr) ConsiderGaps(Gap, Axis, N.After->left - P.right, -1, Rule);
    if (Edges.Move() && N.Before != nullptr && N.After != nullptr) {
        const int Room = N.After->left - N.Before->right - (P.right - P.left);
        if (Room > 0 && Room % 2 == 0) Consider(Gap, N.Before->right + Room / 2 - P.left, Rule);
    }
    if (Gap.Distance < Best.Distance) Best = Gap;
    return Best;
}

win::RECT Shifted(win::RECT R, TAxisEdges Edges, int Delta) {
    if (Edges.Lo) R.left += Delta;
    if (Edges.Hi) R.right += Delta;
    return R;
}

// The guide lines and equal gaps that the final rectangle F meets.
void Describe(const TAxis& Axis, const win::RECT& F, TAxisEdges Edges,
              std::vector<TAxis::TSpan>& Lines, std::vector<TGapMark>& Gaps) {
    std::vector<int> Features;
    if (Edges.Lo) Features.push_back(F.left);
    if (Edges.Move()) Features.push_back(MidX(F));
    if (Edges.Hi) Features.push_back(F.right);
    std::sort(Features.begin(), Features.end());
    Features.erase(std::unique(Features.begin(), Features.end()), Features.end());
    for (int V : Features) {
        auto It = std::lower_bound(Axis.Lines.begin(), Axis.Lines.end(), V,
                                   [](const TAxis::TSpan& S, int X) { return S.Pos < X; });
        if (It == Axis.Lines.end() || It->Pos != V) continue;
        Lines.push_back({V, std::min<int>(It->From, F.top), std::max<int>(It->To, F.bottom)});
    }
    auto Mark = [&Gaps](const win::RECT& A, const win::RECT& B) {
        const int Across = Mid(std::max(A.top, B.top), std::min(A.bottom, B.bottom));
        const TGapMark M{true, A.right, B.left, Across};
        if (std::find(Gaps.begin(), Gaps.end(), M) == Gaps.end()) Gaps.push_back(M);
    };
    auto MarkPairs = [&](int Gap) {
        auto It = std::lower_bound(Axis.Pairs.begin(), Axis.Pairs.end(), Gap,
                                   [](const TAxis::TGapPair& P, int G) { return P.Gap < G; });
        for (; It != Axis.Pairs.end() && It->Gap == Gap; ++It)
            Mark(It->Before, It->After);
    };
    auto Present = [&Axis](int Gap) {
        return std::binary_search(Axis.Gaps.begin(), Axis.Gaps.end(), Gap);
    };
    const TNeighbours N = FindNeighbours(Axis, F, 0);
    const int Before = N.Before != nullptr ? int(F.left - N.Before->right) : 0;
    const int After = N.After != nullptr ? int(N.After->left - F.right) : 0;
    const bool Centred = Edges.Move() && Before > 0 && Before == After;
    if (Edges.Lo && Before > 0 && (Present(Before) || Centred)) {
        Mark(*N.Before, F);
        MarkPairs(Before);
    }
    if (Edges.Hi && After > 0 && (Present(After) || Centred)) {
        Mark(F, *N.After);
        MarkPairs(After);
    }
}

} // namespace

TGuideIndex::TGuideIndex(const std::vector<win::RECT>& Siblings, const win::RECT& Client) {
    FX = BuildAxis(Siblings, Client);
    std::vector<win::RECT> Across;
    Across.reserve(Siblings.size());
    for (const win::RECT& R : Siblings)
        Across.push_back(Transposed(R));
    FY = BuildAxis(std::move(Across), Transposed(Client));
}

namespace {

TSnapResult SnapBoth(const TAxis& X, const TAxis& Y, const win::RECT& Proposed, TMovingEdges Edges,
                     const TRule& RuleX, const TRule& RuleY) {
    const TAxisEdges EdgesX{Edges.Left, Edges.Right};
    const TAxisEdges EdgesY{Edges.Top, Edges.Bottom};
    const TChoice ShiftX = ChooseShift(X, Proposed, EdgesX, RuleX);
    const TChoice ShiftY = ChooseShift(Y, Transposed(Proposed), EdgesY, RuleY);
    TSnapResult Result;
    Result.SnappedX = ShiftX.Distance != INT_MAX;
    Result.SnappedY = ShiftY.Distance != INT_MAX;
    win::RECT F = Shifted(Proposed, EdgesX, ShiftX.Delta);
    F = Transposed(Shifted(Transposed(F), EdgesY, ShiftY.Delta));
    Result.Rect = F;
    std::vector<TAxis::TSpan> Lines;
    if (Result.SnappedX) {
        Describe(X, F, EdgesX, Lines, Result.Gaps);
        for (const TAxis::TSpan& S : Lines)
            Result.Lines.push_back({true, S.Pos, S.From, S.To});
    }
    if (Result.SnappedY) {
        Lines.clear();
        std::vector<TGapMark> Gaps;
        Describe(Y, Transposed(F), EdgesY, Lines, Gaps);
        for (const TAxis::TSpan& S : Lines)
            Result.Lines.push_back({false, S.Pos, S.From, S.To});
        for (TGapMark G : Gaps) {
            G.AlongX = false;
            Result.Gaps.push_back(G);
        }
    }
    return Result;
}

int Sign(int V) {
    return (V > 0) - (V < 0);
}

} // namespace

TSnapResult TGuideIndex::Snap(const win::RECT& Proposed, TMovingEdges Edges, int Threshold) const {
    const TRule Rule{Threshold, 0, 0};
    return SnapBoth(FX, FY, Proposed, Edges, Rule, Rule);
}

TSnapResult TGuideIndex::SnapAhead(const win::RECT& From, const win::RECT& Proposed,
                                   TMovingEdges Edges, int Threshold) const {
    // The step of the key along each axis, from whichever edge it moved.
    const int StepX = Edges.Left ? Proposed.left - From.left : Proposed.right - From.right;
    const int StepY = Edges.Top ? Proposed.top - From.top : Proposed.bottom - From.bottom;
    // An axis the key did not move keeps still.
    TMovingEdges Moving = Edges;
    if (StepX == 0) Moving.Left = Moving.Right = false;
    if (StepY == 0) Moving.Top = Moving.Bottom = false;
    const TRule RuleX{Threshold, Sign(StepX), StepX};
    const TRule RuleY{Threshold, Sign(StepY), StepY};
    return SnapBoth(FX, FY, Proposed, Moving, RuleX, RuleY);
}

namespace {
int NearestGridLine(int Value, int Step) {
    const int Half = Step / 2;
    return (Value >= 0 ? (Value + Half) / Step : -((-Value + Half) / Step)) * Step;
}
} // namespace

win::RECT OnGridPoints(const win::RECT& R, TMovingEdges Edges, int Step) {
    win::RECT Result = R;
    if (Edges.IsMove()) {
        win::OffsetRect(Result, NearestGridLine(R.left, Step) - R.left,
                        NearestGridLine(R.top, Step) - R.top);
        return Result;
    }
    if (Edges.Left) Result.left = NearestGridLine(R.left, Step);
    if (Edges.Top) Result.top = NearestGridLine(R.top, Step);
    if (Edges.Right) Result.right = NearestGridLine(R.right, Step);
    if (Edges.Bottom) Result.bottom = NearestGridLine(R.bottom, Step);
    return Result;
}

} // namespace fd::guides
