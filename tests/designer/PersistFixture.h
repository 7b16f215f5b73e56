#pragma once
// The fixture of the persistence and clipboard tests: the designer fixture
// plus a private folder for files, standard controls made by name, and a
// one-line picture of the form's controls to compare before and after.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "DesignerFixture.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Panel.h"
#include "vcl/Shape.h"
#include "vcl/Timer.h"

namespace fdtest {

inline std::string ReadFile(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}
inline void WriteFile(const std::string& Path, const std::string& Bytes) {
    std::ofstream(Path, std::ios::binary) << Bytes;
}

class PersistTest : public DesignerTest {
protected:
    void SetUp() override {
        DesignerTest::SetUp();
        std::string Pattern =
            (std::filesystem::temp_directory_path() / "fd_persist_XXXXXX").string();
        ASSERT_NE(::mkdtemp(Pattern.data()), nullptr);
        Dir = Pattern;
    }
    void TearDown() override {
        std::error_code Ignored;
        std::filesystem::permissions(Dir, std::filesystem::perms::owner_all, Ignored);
        std::filesystem::remove_all(Dir, Ignored);
        DesignerTest::TearDown();
    }

    std::string PathOf(const std::string& Name) const { return (Dir / Name).string(); }

    // A control of class T named Name on Parent (the form when null), owned by Owner (the form).
    template <class T>
    T* Make(const std::string& Name, win::RECT Bounds, vcl::TWinControl* Parent = nullptr,
            vcl::TComponent* Owner = nullptr) {
        auto* C = new T(Owner != nullptr ? Owner : Form);
        C->SetName(Name);
        C->SetBoundsRect(Bounds);
        C->SetParent(Parent != nullptr ? Parent : Form);
        return C;
    }

    // "Name:Class@Parent(L,T,W,H)" for every control the form owns, and
    // "Name:Class" for its other components, in the form's order.
    std::string Picture() const { return Picture(Form); }
    static std::string Picture(const vcl::TComponent* Owner) {
        std::string Out;
        for (int I = 0; I < Owner->ComponentCount(); ++I) {
            const vcl::TComponent* C = Owner->Components(I);
            if (!Out.empty()) Out += ' ';
            Out += C->Name() + ":" + C->ClassName();
            if (const auto* Control = dynamic_cast<const vcl::TControl*>(C)) {
                Out += "@" + (Control->Parent() != nullptr ? Control->Parent()->Name() : "-");
                Out += "(" + std::to_string(Control->Left()) + "," +
                       std::to_string(Control->Top()) + "," + std::to_string(Control->Width()) +
                       "," + std::to_string(Control->Height()) + ")";
            }
        }
        return Out;
    }

    std::filesystem::path Dir;
};

// Whether Action raises an exception of class E (and of no other class).
template <class E> bool Raises(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}
using TRaises = bool (*)(const std::function<void()>&);

} // namespace fdtest
