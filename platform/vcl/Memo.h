#pragma once
// TMemo: a multi-line edit. Lines shows the text as a TStrings (one line per
// entry; the text keeps its lines separated by LF, and a final line break
// does not make an empty last line), so Lines.Add, Lines[i] and
// Lines.Text = ... change what the memo shows. Enter inserts a line break
// while WantReturns, Tab a tab while WantTabs. Lines are not wrapped and no
// scroll bars are drawn (WordWrap and ScrollBars are kept and streamed); the
// view scrolls to keep the caret visible.

#include <memory>

#include "classes/StringList.h"
#include "vcl/Edit.h"

namespace vcl {

class TMemo : public TCustomEdit {
    FD_CLASS(TMemo, TCustomEdit)
public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;

    TStrings* Lines() const { return FLines.get(); }
    void SetLines(TStrings* Value) { FLines->Assign(Value); }
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool Value) { FWantReturns = Value; }
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool Value) { FWantTabs = Value; }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value) { FWordWrap = Value; }
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value) { FScrollBars = Value; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value) { FAlignment = Value; }

    static void DeclarePublished(TClassBuilder<TMemo>& c);

private:
    std::unique_ptr<TStrings> FLines;
    TScrollStyle FScrollBars = ssNone;
    TAlignment FAlignment = taLeftJustify;
    bool FWordWrap = true;
};

} // namespace vcl
