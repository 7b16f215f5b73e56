// TMemo: the lines of a multi-line edit as a TStrings.

#include "vcl/Memo.h"

#include <vector>

#include "vcl/PopupMenu.h"

namespace vcl {

namespace {

// TStrings over the memo's text: every change rewrites the text.
class TMemoStrings : public TStrings {
    FD_CLASS(TMemoStrings, TStrings)
public:
    explicit TMemoStrings(TMemo* Memo) : FMemo(Memo) {}

    // Index may equal the line count, which appends: with the text "a\nb", Insert(2, "x") gives
    // "a\nb\nx". The index is checked before the text is touched. An S that itself holds a line
    // feed counts as several lines from the next Split on.
    void Insert(int Index, const std::string& S) override {
        std::vector<std::string> Lines = Split();
        if (Index < 0 || Index > int(Lines.size())) Error("List index out of bounds (%d)", Index);
        Lines.insert(Lines.begin() + Index, S);
        Join(Lines);
    }
    void Delete(int Index) override {
        std::vector<std::string> Lines = Split();
        if (Index < 0 || Index >= int(Lines.size())) Error("List index out of bounds (%d)", Index);
        Lines.erase(Lines.begin() + Index);
        Join(Lines);
    }
    void Clear() override { FMemo->SetText(""); }

protected:
    // Returns a copy, since the lines exist only as the temporary vector that Split makes.
    std::string Get(int Index) const override {
        const std::vector<std::string> Lines = Split();
        if (Index < 0 || Index >= int(Lines.size())) Error("List index out of bounds (%d)", Index);
        return Lines[std::size_t(Index)];
    }
    // Counted by splitting the whole text, so a loop that asks for the count and a line at each
    // step splits the text twice per step. Take a long memo's text once instead.
    int GetCount() const override { return int(Split().size()); }
    void Put(int Index, const std::string& S) override {
        std::vector<std::string> Lines = Split();
        if (Index < 0 || Index >= int(Lines.size())) Error("List index out of bounds (%d)", Index);
        Lines[std::size_t(Index)] = S;
        Join(Lines);
    }

private:
    // No line list is kept, so the entries can't get out of step with what the user types.
    // "a\n\nb\n" gives "a", "" and "b": after the last line feed Start equals the text's size and
    // the loop ends. An empty text gives no lines at all.
    std::vector<std::string> Split() const {
        std::vector<std::string> Lines;
        const std::string& Text = FMemo->Text();
        std::size_t Start = 0;
        while (Start < Text.size()) {
            const auto End = Text.find('\n', Start);
            if (End == std::string::npos) {
                Lines.push_back(Text.substr(Start));
                break;
            }
            Lines.push_back(Text.substr(Start, End - Start));
            Start = End + 1;
        }
        return Lines;
    }
    // Puts line feeds between the lines and none after the last, the form Split reads back.
    void Join(const std::vector<std::string>& Lines) {
        std::string Text;
        for (std::size_t I = 0; I < Lines.size(); ++I) {
            if (I > 0) Text += '\n';
            Text += Lines[I];
        }
        FMemo->SetText(Text);
    }

    // Not owned. The memo holds this object in FLines, so the pointer stays valid as long as the
    // strings are used through their memo.
    TMemo* FMemo;
};

} // namespace

// FLines is given this while the memo is still being built; TMemoStrings just stores the pointer
// and doesn't read the text until a line is asked for.
TMemo::TMemo(TComponent* AOwner)
    : TCustomEdit(AOwner), FLines(std::make_unique<TMemoStrings>(this)) {
    FMultiLine = true;
    FWantReturns = true;
    FControlStyle.Exclude(csFixedHeight);
    SetAutoSelect(false);
    SetBounds(0, 0, 185, 89);
}

TMemo::~TMemo() = default;

// A Default here has to agree with the value a new memo starts with, such as ssNone, taLeftJustify
// and true for WordWrap in the header, because a property at its default is left out of the form
// stream.
void TMemo::DeclarePublished(TClassBuilder<TMemo>& c) {
    Publish::Align(c);
    c.Prop("Alignment", &TMemo::Alignment, &TMemo::SetAlignment).Default(taLeftJustify);
    Publish::Anchors(c);
    c.Prop("BorderStyle", &TMemo::BorderStyle, &TMemo::SetBorderStyle).Default(bsSingle);
    Publish::Color(c);
    Publish::Enabled(c);
    Publish::Font(c);
    c.Prop("HideSelection", &TMemo::HideSelection, &TMemo::SetHideSelection).Default(true);
    c.Prop("Lines", &TMemo::Lines, &TMemo::SetLines);
    c.Prop("MaxLength", &TMemo::MaxLength, &TMemo::SetMaxLength).Default(0);
    Publish::ParentColor(c, false);
    Publish::ParentFont(c);
    Publish::ParentShowHint(c);
    Publish::PopupMenu(c);
    c.Prop("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly).Default(false);
    c.Prop("ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars).Default(ssNone);
    Publish::ShowHint(c);
    Publish::TabOrder(c);
    Publish::TabStop(c, true);
    Publish::Visible(c);
    c.Prop("WantReturns", &TMemo::WantReturns, &TMemo::SetWantReturns).Default(true);
    c.Prop("WantTabs", &TMemo::WantTabs, &TMemo::SetWantTabs).Default(false);
    c.Prop("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap).Default(true);
    c.Prop("OnChange", &TMemo::OnChange, &TMemo::SetOnChange);
    Publish::OnClick(c);
    Publish::OnDblClick(c);
    Publish::OnEnter(c);
    Publish::OnExit(c);
    Publish::KeyEvents(c);
    Publish::MouseButtonEvents(c);
}

} // namespace vcl
