// Layouts that survive a new version of the application, and the controls
// the end user hides.
//
// A merged load moves the form's own controls to where the file has them, so
// each keeps its handlers, items and data. A control of the form the file
// does not place (it has no entry, or its entry names a parent the form no
// longer has) keeps its designed place; an entry whose control the form lacks
// is passed over, or made from its class when the application asks. As a
// plain load does, it checks everything before it changes anything, and one
// event reports what it found, with the file's and the form's layout versions.
//
// A hidden control is an invisible one that the end user may bring back, so a
// form stream keeps it as it keeps any control's Visible. A layout file keeps
// it under a key of the control's section, and the version in a section
// without a class: a reader that knows neither passes both over.

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "classes/IniFiles.h"
#include "classes/StringList.h"
#include "designer/FDLayoutShared.h"
#include "designer/FDMain.h"
#include "rtl/SysUtils.h"
#include "vcl/Forms.h"

namespace fd {

using namespace vcl;
using namespace detail;

namespace {

const char* const KeyHidden = "Hidden";
// Not a component name, so never the section of a control.
const char* const SectionLayout = "FormDesigner.Layout";
const char* const KeyVersion = "Version";

// One entry of the file that a merge acts on.
struct TMergeEntry {
    std::string Section;
    TControl* Control = nullptr; // the form's own, or the one made for the entry
    TClass MakeClass = nullptr;  // set for an entry the form lacks that is made
    bool Placed = false;         // the file's parent exists: parent and bounds are taken
    TWinControl* Parent = nullptr;
    int ParentEntry = -1; // or the entry made to be the parent
    int Depth = 0;        // steps from the form once placed
};

struct TMergePlan {
    std::vector<TMergeEntry> Entries; // in section order
    std::vector<std::string> Gone;    // entries whose control the form lacks, in section order
};

TControl* FormControl(TCustomForm* Form, const std::string& Name) {
    auto* Control = dynamic_cast<TControl*>(Form->FindComponent(Name));
    return Control != nullptr && dynamic_cast<TGrabHandle*>(Control) == nullptr ? Control : nullptr;
}

// Where the file puts an entry. False when its parent names nothing the form
// has or makes; a parent that is no container means the form, as in a plain load.
bool FindParent(const std::string& Name, TCustomForm* Form, const TMergePlan& Plan,
                const std::unordered_map<std::string, int>& Made, TMergeEntry& Entry) {
    Entry.Parent = Form;
    Entry.ParentEntry = -1;
    if (Name.empty() || SameText(Name, Form->Name())) return true;
    if (const auto It = Made.find(LowerCase(Name)); It != Made.end()) {
        if (Plan.Entries[It->second].MakeClass->InheritsFrom(TWinControl::StaticClass())) {
            Entry.Parent = nullptr;
            Entry.ParentEntry = It->second;
        }
        return true;
    }
    TComponent* Component = Form->FindComponent(Name);
    if (Component == nullptr) return false;
    if (auto* Container = dynamic_cast<TWinControl*>(Component);
        Container != nullptr && dynamic_cast<TGrabHandle*>(Component) == nullptr)
        Entry.Parent = Container;
    return true;
}

// Counts each placed entry's steps to the form along the parents it will
// have, and refuses a layout that would put a control inside itself.
void CheckPlacement(TMergePlan& Plan, const TCustomForm* Form) {
    auto KeyOf = [&](std::size_t I) -> const void* {
        const TMergeEntry& E = Plan.Entries[I];
        return E.Control != nullptr ? static_cast<const void*>(E.Control) : &E;
    };
    std::unordered_map<const void*, const void*> FinalParent;
    for (std::size_t I = 0; I < Plan.Entries.size(); ++I) {
        const TMergeEntry& E = Plan.Entries[I];
        if (!E.Placed) continue;
        FinalParent[KeyOf(I)] = E.ParentEntry >= 0 ? KeyOf(std::size_t(E.ParentEntry))
                                                   : static_cast<const void*>(E.Parent);
    }
    std::unordered_set<const void*> Seen;
    for (std::size_t I = 0; I < Plan.Entries.size(); ++I) {
        TMergeEntry& E = Plan.Entries[I];
        if (!E.Placed) continue;
        Seen.clear();
        const void* Start = KeyOf(I);
        const void* At = Start;
        E.Depth = 0;
        while (At != nullptr && At != Form) {
            Seen.insert(At);
            const auto It = FinalParent.find(At);
            // Only entries are keyed by something other than their control.
            At = It != FinalParent.end()
                     ? It->second
                     : static_cast<const void*>(static_cast<const TControl*>(At)->Parent());
            ++E.Depth;
            if (At == Start)
                throw EInvalidOperation("The layout places " + E.Section +
                                        " inside a control that it contains itself");
            if (Seen.contains(At)) break; // a loop elsewhere, found from one of its members
        }
    }
}

TMergePlan PlanMerge(const TIniFile& Ini, TCustomForm* Form, TLayoutOptions Options) {
    TStringList Sections;
    Ini.ReadSections(Sections);
    TMergePlan Plan;
    std::unordered_map<std::string, int> Made; // lower-case section name to entry
    for (int I = 0; I < Sections.Count(); ++I) {
        const std::string& Section = Sections[I];
        const std::string ClassName = Ini.ReadString(Section, KeyClass, "");
        if (ClassName.empty()) continue; // the application's own section
        TMergeEntry Entry;
        Entry.Section = Section;
        Entry.Control = FormControl(Form, Section);
        if (Entry.Control == nullptr) {
            Plan.Gone.push_back(Section);
            Entry.MakeClass = Options.Contains(loCreateGone) ? PlaceableClass(ClassName) : nullptr;
            // A name that cannot be given is only reported.
            if (Entry.MakeClass == nullptr || !IsValidIdent(Section) ||
                Form->FindComponent(Section) != nullptr)
                continue;
            Made.emplace(LowerCase(Section), int(Plan.Entries.size()));
        }
        Plan.Entries.push_back(std::move(Entry));
    }
    for (TMergeEntry& Entry : Plan.Entries) {
        const bool Found =
            FindParent(Ini.ReadString(Entry.Section, KeyParent, ""), Form, Plan, Made, Entry);
        Entry.Placed = Found || Entry.MakeClass != nullptr;
    }
    CheckPlacement(Plan, Form);
    return Plan;
}

void ReadBounds(const TIniFile& Ini, const std::string& Section, TControl* Control) {
    Control->SetLeft(Ini.ReadInteger(Section, KeyLeft, Control->Left()));
    Control->SetTop(Ini.ReadInteger(Section, KeyTop, Control->Top()));
    Control->SetWidth(Ini.ReadInteger(Section, KeyWidth, Control->Width()));
    Control->SetHeight(Ini.ReadInteger(Section, KeyHeight, Control->Height()));
}

bool Contains(const TControl* Outer, const TControl* Inner) {
    for (const TControl* C = Inner; C != nullptr; C = C->Parent())
        if (C == Outer) return true;
    return false;
}

} // namespace

void TCustomFormDesigner::MergeLayout(TIniFile& Ini) {
    TCustomForm* Form = GetParentForm();
    TMergePlan Plan = PlanMerge(Ini, Form, FLayoutOptions);
    FOnLoadControl(this, Form, &Ini);
    if (Ini.Modified()) Plan = PlanMerge(Ini, Form, FLayoutOptions); // the handler changed it

    // Made controls exist, named and sized, before any control moves.
    for (TMergeEntry& Entry : Plan.Entries) {
        if (Entry.MakeClass == nullptr) continue;
        Entry.Control = static_cast<TControl*>(Entry.MakeClass->Create(Form));
        Entry.Control->SetName(Entry.Section);
        ReadBounds(Ini, Entry.Section, Entry.Control);
    }
    // Outer controls first: a control never joins one that still sits inside it.
    std::vector<TMergeEntry*> ByDepth;
    for (TMergeEntry& Entry : Plan.Entries)
        if (Entry.Placed) ByDepth.push_back(&Entry);
    std::stable_sort(
        ByDepth.begin(), ByDepth.end(),
        [](const TMergeEntry* A, const TMergeEntry* B) { return A->Depth < B->Depth; });
    for (TMergeEntry* Entry : ByDepth) {
        TWinControl* Parent =
            Entry->ParentEntry >= 0
                ? static_cast<TWinControl*>(Plan.Entries[std::size_t(Entry->ParentEntry)].Control)
                : Entry->Parent;
        if (Entry->Control->Parent() != Parent) Entry->Control->SetParent(Parent);
        if (Entry->MakeClass == nullptr) ReadBounds(Ini, Entry->Section, Entry->Control);
    }
    for (const TMergeEntry& Entry : Plan.Entries) {
        LoadHiddenState(Ini, Entry.Control);
        FOnLoadControl(this, Entry.Control, &Ini);
    }
    if (FActive) Update();

    TStringList NewControls;
    std::unordered_set<const TControl*> Placed;
    for (const TMergeEntry& Entry : Plan.Entries)
        if (Entry.Placed) Placed.insert(Entry.Control);
    for (int I = 0; I < Form->ComponentCount(); ++I) {
        TComponent* Component = Form->Components(I);
        if (IsSavedControl(Form, Component) && !Placed.contains(static_cast<TControl*>(Component)))
            NewControls.AddObject(Component->Name(), Component);
    }
    TStringList GoneControls;
    for (const std::string& Section : Plan.Gone)
        GoneControls.AddObject(Section, FormControl(Form, Section));
    FOnLayoutMerged(this, &NewControls, &GoneControls,
                    Ini.ReadString(SectionLayout, KeyVersion, ""), FLayoutVersion);
}

void TCustomFormDesigner::SaveHiddenState(TIniFile& Ini, const TControl* TheControl) const {
    if (FLayoutOptions.Contains(loHiddenControls) && IsHidden(TheControl))
        Ini.WriteBool(TheControl->Name(), KeyHidden, true);
}

void TCustomFormDesigner::SaveLayoutVersion(TIniFile& Ini) const {
    if (!FLayoutVersion.empty()) Ini.WriteString(SectionLayout, KeyVersion, FLayoutVersion);
}

void TCustomFormDesigner::LoadHiddenState(const TIniFile& Ini, TControl* TheControl) {
    if (!FLayoutOptions.Contains(loHiddenControls) || IsLocked(TheControl) ||
        IsProtected(TheControl))
        return;
    if (!Ini.ReadBool(TheControl->Name(), KeyHidden, false)) {
        if (IsHidden(TheControl)) TheControl->SetVisible(true);
        return;
    }
    for (int I = ControlCount() - 1; I >= 0; --I)
        if (Contains(TheControl, Controls(I))) DeleteControl(Controls(I));
    TheControl->SetVisible(false);
}

bool TCustomFormDesigner::IsHidden(const TControl* TheControl) const {
    const TCustomForm* Form = GetParentForm();
    return Form != nullptr && TheControl != nullptr && TheControl->Owner() == Form &&
           IsSavedControl(Form, TheControl) && !TheControl->Visible() && !IsLocked(TheControl) &&
           !IsProtected(TheControl);
}

void TCustomFormDesigner::HideControl(TControl* TheControl) {
    const TCustomForm* Form = GetParentForm();
    if (Form == nullptr || TheControl == nullptr || TheControl->Owner() != Form ||
        !IsSavedControl(Form, TheControl) || !TheControl->Visible() || IsLocked(TheControl) ||
        IsProtected(TheControl))
        return;
    // What is inside a hidden control leaves the surface with it.
    for (int I = ControlCount() - 1; I >= 0; --I)
        if (Contains(TheControl, Controls(I))) DeleteControl(Controls(I));
    TheControl->SetVisible(false);
    FOnHideControl(this, TheControl);
}

void TCustomFormDesigner::RestoreControl(TControl* TheControl) {
    if (!IsHidden(TheControl)) return;
    TheControl->SetVisible(true);
    FOnRestoreControl(this, TheControl);
}

void TCustomFormDesigner::HideSelection() {
    std::vector<TControl*> Selected;
    for (int I = 0; I < ControlCount(); ++I)
        Selected.push_back(Controls(I));
    // A handler may change the selection: only controls still in it go.
    for (TControl* Control : Selected)
        if (ControlIndex(Control) != -1) HideControl(Control);
}

int TCustomFormDesigner::HiddenControlCount() const {
    const TCustomForm* Form = GetParentForm();
    int Count = 0;
    for (int I = 0; Form != nullptr && I < Form->ComponentCount(); ++I)
        if (IsHidden(dynamic_cast<const TControl*>(Form->Components(I)))) ++Count;
    return Count;
}

TControl* TCustomFormDesigner::HiddenControls(int Index) const {
    const TCustomForm* Form = GetParentForm();
    for (int I = 0; Form != nullptr && I < Form->ComponentCount(); ++I) {
        auto* Control = dynamic_cast<TControl*>(Form->Components(I));
        if (IsHidden(Control) && Index-- == 0) return Control;
    }
    return nullptr;
}

} // namespace fd
