// Layout files: one INI section per control of the form with its class,
// parent and bounds, beside whatever the application keeps there through
// OnSaveControl and OnLoadControl.
//
// A save replaces the file only when everything was written (the INI file
// writes a temporary file and renames it); any failure, a handler's included,
// leaves the old file as it was. A load reads and checks the whole layout
// before the form loses a control: a missing file, an invalid or taken name
// and a loop of parents raise with the form untouched. A section whose class
// is not a registered control class yields nothing. LayoutOptions may ask
// for a merge instead, and for hidden controls (FDLayoutMerge.cpp).

#include <string>
#include <unordered_map>
#include <vector>

#include "classes/ClassRegistry.h"
#include "classes/IniFiles.h"
#include "classes/StringList.h"
#include "designer/FDLayoutShared.h"
#include "designer/FDMain.h"
#include "designer/FDUndo.h"
#include "rtl/Streams.h"
#include "rtl/SysUtils.h"
#include "vcl/Forms.h"

namespace fd {

using namespace vcl;

namespace detail {

bool IsSavedControl(const TCustomForm* Form, const TComponent* Component) {
    const auto* Control = dynamic_cast<const TControl*>(Component);
    return Control != nullptr && Control != Form &&
           dynamic_cast<const TGrabHandle*>(Control) == nullptr && !Control->Name().empty() &&
           Control->Parent() != nullptr;
}

// A form is a window of its own.
TClass PlaceableClass(const std::string& ClassName) {
    TClass Class = GetClass(ClassName);
    if (Class == nullptr || !Class->CanCreate() || !Class->InheritsFrom(TControl::StaticClass()) ||
        Class->InheritsFrom(TCustomForm::StaticClass()) ||
        Class->InheritsFrom(TGrabHandle::StaticClass()))
        return nullptr;
    return Class;
}

} // namespace detail

namespace {

using namespace detail;

// One control the layout makes.
struct TPlannedControl {
    std::string Section;
    TClass Class;
};

// The controls a layout makes, in section order, checked against what
// survives in the form (every component that is not a control) and for
// parents that would contain each other.
std::vector<TPlannedControl> PlanLayout(const TIniFile& Ini, const TCustomForm* Form) {
    TStringList Sections;
    Ini.ReadSections(Sections);
    std::vector<TPlannedControl> Plan;
    std::unordered_map<std::string, std::size_t> ByName; // lower-case section name
    for (int I = 0; I < Sections.Count(); ++I) {
        const std::string& Section = Sections[I];
        TClass Class = PlaceableClass(Ini.ReadString(Section, KeyClass, ""));
        if (Class == nullptr) continue;
        if (!IsValidIdent(Section))
            throw EComponentError("'" + Section + "' is not a valid component name");
        const TComponent* Other = Form->FindComponent(Section);
        if (Other != nullptr && dynamic_cast<const TControl*>(Other) == nullptr)
            throw EComponentError("A component named " + Section + " already exists");
        ByName.emplace(LowerCase(Section), Plan.size());
        Plan.push_back({Section, Class});
    }

    // A planned windowed control named as parent becomes the parent; follow
    // each chain once (0 unvisited, 1 on the current chain, 2 settled).
    std::vector<std::size_t> ParentOf(Plan.size(), Plan.size());
    for (std::size_t I = 0; I < Plan.size(); ++I) {
        const auto It = ByName.find(LowerCase(Ini.ReadString(Plan[I].Section, KeyParent, "")));
        if (It != ByName.end() && Plan[It->second].Class->InheritsFrom(TWinControl::StaticClass()))
            ParentOf[I] = It->second;
    }
    std::vector<std::uint8_t> State(Plan.size(), 0);
    std::vector<std::size_t> Chain;
    for (std::size_t Start = 0; Start < Plan.size(); ++Start) {
        Chain.clear();
        std::size_t I = Start;
        while (I < Plan.size() && State[I] == 0) {
            State[I] = 1;
            Chain.push_back(I);
            I = ParentOf[I];
        }
        if (I < Plan.size() && State[I] == 1)
            throw EInvalidOperation("The layout places " + Plan[I].Section +
                                    " inside a control that it contains itself");
        for (std::size_t J : Chain)
            State[J] = 2;
    }
    return Plan;
}

// Whether Control sits inside a control the form owns (and goes with it).
bool InsideOwnedControl(const TCustomForm* Form, const TControl* Control) {
    for (const TWinControl* P = Control->Parent(); P != nullptr && P != Form; P = P->Parent())
        if (P->Owner() == Form) return true;
    return false;
}

// Every control the form owns, with the controls inside them; the other
// components stay. The outermost go, each taking what it holds with it: a
// container's window goes once instead of once for every child.
void DestroyOwnedControls(TCustomForm* Form) {
    for (int I = Form->ComponentCount() - 1; I >= 0; --I) {
        if (I >= Form->ComponentCount()) continue; // a container took others with it
        auto* Control = dynamic_cast<TControl*>(Form->Components(I));
        if (Control != nullptr && !InsideOwnedControl(Form, Control)) delete Control;
    }
    // Anything a handler of the destruction kept alive.
    for (int I = Form->ComponentCount() - 1; I >= 0; --I) {
        if (I >= Form->ComponentCount()) continue;
        if (auto* Control = dynamic_cast<TControl*>(Form->Components(I))) delete Control;
    }
}

} // namespace

void TCustomFormDesigner::SaveToFile(const std::string& FileName) {
    TCustomForm* Form = GetParentForm();
    if (Form == nullptr) return;
    TIniFile Ini(FileName);
    try {
        TStringList Sections;
        Ini.ReadSections(Sections);
        for (int I = 0; I < Sections.Count(); ++I)
            Ini.EraseSection(Sections[I]);
        FOnSaveControl(this, Form, &Ini);
        for (int I = 0; I < Form->ComponentCount(); ++I) {
            TComponent* Component = Form->Components(I);
            if (!IsSavedControl(Form, Component)) continue;
            auto* Control = static_cast<TControl*>(Component);
            FOnSaveControl(this, Control, &Ini);
            const std::string& Section = Control->Name();
            Ini.WriteString(Section, KeyClass, Control->ClassName());
            Ini.WriteString(Section, KeyParent, Control->Parent()->Name());
            Ini.WriteInteger(Section, KeyLeft, Control->Left());
            Ini.WriteInteger(Section, KeyTop, Control->Top());
            Ini.WriteInteger(Section, KeyWidth, Control->Width());
            Ini.WriteInteger(Section, KeyHeight, Control->Height());
            SaveHiddenState(Ini, Control);
        }
        SaveLayoutVersion(Ini);
        Ini.UpdateFile();
    } catch (...) {
        try {
            Ini.DiscardChanges();
        } catch (...) {
            // Nothing is written either way; the first error is the one to report.
        }
        throw;
    }
}

void TCustomFormDesigner::LoadFromFile(const std::string& FileName) {
    TCustomForm* Form = GetParentForm();
    if (Form == nullptr) return;
    { TFileStream MustExist(FileName, fmOpenRead | fmShareDenyWrite); }
    TIniFile Ini(FileName);
    if (FLayoutOptions.Contains(loMergeControls)) {
        MergeLayout(Ini);
        return;
    }
    std::vector<TPlannedControl> Plan = PlanLayout(Ini, Form);
    const TUndoScope UndoStep(*this, "Load layout");
    if (UndoStep.History() != nullptr) UndoStep.History()->RecordForm();
    DestroyOwnedControls(Form);
    FOnLoadControl(this, Form, &Ini);
    if (Ini.Modified()) Plan = PlanLayout(Ini, Form); // the handler changed the layout

    // First pass: every control exists, named and sized, before any has a parent.
    for (const TPlannedControl& Entry : Plan) {
        auto* Control = static_cast<TControl*>(Entry.Class->Create(Form));
        Control->SetName(Entry.Section);
        Control->SetLeft(Ini.ReadInteger(Entry.Section, KeyLeft, Control->Left()));
        Control->SetTop(Ini.ReadInteger(Entry.Section, KeyTop, Control->Top()));
        Control->SetWidth(Ini.ReadInteger(Entry.Section, KeyWidth, Control->Width()));
        Control->SetHeight(Ini.ReadInteger(Entry.Section, KeyHeight, Control->Height()));
    }
    // Second pass: parents in section order, which is the order among siblings.
    for (const TPlannedControl& Entry : Plan) {
        auto* Control = dynamic_cast<TControl*>(Form->FindComponent(Entry.Section));
        if (Control == nullptr) continue;
        auto* Parent = dynamic_cast<TWinControl*>(
            Form->FindComponent(Ini.ReadString(Entry.Section, KeyParent, "")));
        Control->SetParent(Parent != nullptr ? Parent : Form);
        LoadHiddenState(Ini, Control);
        FOnLoadControl(this, Control, &Ini);
    }
}

} // namespace fd
