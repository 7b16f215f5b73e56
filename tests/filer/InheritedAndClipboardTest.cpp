// Reading a descendant over its ancestor (inherited and child-position
// prefixes), and components read and written one by one with a form as root,
// as the clipboard carries them.

#include "FilerTestUtil.h"

#include <gtest/gtest.h>

namespace filertest {
namespace {

TEST(InheritedTest, ReadingTheDescendantOverTheAncestorGivesTheMergedForm) {
    TMainForm Form(nullptr);
    ReadRoot(ReadVector("inherited", "ancestor.bin"), &Form);
    auto* Button1 = Find<TButton>(&Form, "Button1");
    ReadRoot(ReadVector("inherited", "inherited.bin"), &Form);

    // The inherited components are the ones already there, not new copies.
    EXPECT_EQ(Find<TButton>(&Form, "Button1"), Button1);
    // The single entry, 2, agrees with the zero-based place of Button2 in the text below, after
    // Label1 at 0 and Button1 at 1.
    EXPECT_EQ(Form.ChildOrders, std::vector<int>{2});
    // Loaded is counted once for the ancestor read and once for the descendant read. A button
    // created afresh by the second read would show 1.
    EXPECT_EQ(Button1->LoadedCalls, 2);
    // No ancestor is passed to this write, so the merged form comes out in full with plain object
    // headers, unlike the inherited headers that WriteDescendent gives in the next test.
    EXPECT_EQ(BinaryToText(WriteRoot(&Form)), "object Form1: TMainForm\n"
                                              "  Left = 192\n"
                                              "  Top = 107\n"
                                              "  Width = 320\n"
                                              "  Height = 240\n"
                                              "  Caption = 'Descendant'\n"
                                              "  PixelsPerInch = 96\n"
                                              "  TextHeight = 13\n"
                                              "  OnCreate = FormCreate\n"
                                              "  object Label1: TLabel\n"
                                              "    Left = 8\n"
                                              "    Top = 8\n"
                                              "    Width = 31\n"
                                              "    Height = 13\n"
                                              "    Caption = 'Name:'\n"
                                              "  end\n"
                                              "  object Button1: TButton\n"
                                              "    Left = 8\n"
                                              "    Top = 32\n"
                                              "    Width = 75\n"
                                              "    Height = 25\n"
                                              "    Caption = 'Changed'\n"
                                              "    OnClick = Button1Click\n"
                                              "    TabOrder = 0\n"
                                              "    Default = True\n"
                                              "  end\n"
                                              "  object Button2: TButton\n"
                                              "    Left = 100\n"
                                              "    Top = 32\n"
                                              "    Width = 75\n"
                                              "    Height = 25\n"
                                              "    Caption = 'New'\n"
                                              "    TabOrder = 1\n"
                                              "  end\n"
                                              "end\n");
}

TEST(InheritedTest, WritingAgainstTheAncestorMarksInheritedComponentsAndKeepsOnlyChanges) {
    TMainForm Ancestor(nullptr);
    ReadRoot(ReadVector("inherited", "ancestor.bin"), &Ancestor);
    TMainForm Form(nullptr);
    ReadRoot(ReadVector("inherited", "ancestor.bin"), &Form);
    Form.SetCaption("Descendant");

    TStringStream Stream;
    {
        // The inner block ends the writer's life before DataString is taken, so none of its output
        // can still be waiting in the 2048-byte buffer.
        TWriter Writer(Stream, 2048);
        Writer.WriteDescendent(&Form, &Ancestor);
    }
    EXPECT_EQ(BinaryToText(Stream.DataString()), "inherited Form1: TMainForm\n"
                                                 "  Caption = 'Descendant'\n"
                                                 "  inherited Label1: TLabel\n"
                                                 "  end\n"
                                                 "  inherited Button1: TButton\n"
                                                 "  end\n"
                                                 "end\n");
}

TEST(InheritedTest, AnInheritedComponentThatIsNotThereGoesThroughError) {
    TMainForm Form(nullptr);
    TStringStream Stream(ReadVector("inherited", "inherited.bin"));
    TReader Reader(Stream, 2048);
    // The inner catch checks the text and throws again. Without the rethrow EXPECT_THROW would see
    // no exception and fail, even with the right message.
    EXPECT_THROW(
        try { Reader.ReadRootComponent(&Form); } catch (const EReadError& E) {
            EXPECT_STREQ(E.what(), "Ancestor for 'Label1' not found");
            throw;
        },
        EReadError);
}

// The nested form's Panel2 and its contents, written with the form as root.
std::string WriteComponents(TComponent* Root, std::initializer_list<const char*> Names) {
    TStringStream Stream;
    TWriter Writer(Stream, 2048);
    Writer.SetRoot(Root);
    // The signature goes out once, ahead of the loop, so several components follow it back to
    // back: Label1 and then Panel3 share one.
    Writer.WriteSignature();
    for (const char* Name : Names)
        Writer.WriteComponent(Root->FindComponent(Name));
    // The writer is still alive when the return value is built, so its buffer has to be emptied by
    // hand; otherwise DataString could miss the last bytes.
    Writer.FlushBuffer();
    return Stream.DataString();
}

TEST(ClipboardTest, ComponentsWrittenWithTheFormAsRootGiveTheClipboardVectors) {
    auto Form = ReadNewRoot<TMainForm>(ReadVector("nested", "nested.bin"));
    EXPECT_EQ(WriteComponents(Form.get(), {"Panel2"}), ReadVector("clipboard", "clipboard.bin"));
    EXPECT_EQ(WriteComponents(Form.get(), {"Label1", "Panel3"}),
              ReadVector("clipboard2", "clipboard2.bin"));
}

TEST(ClipboardTest, ComponentsReadInSequenceAreOwnedByTheFormAndPlacedInTheParent) {
    TMainForm Form(nullptr);
    TPanel* Target = new TPanel(&Form);
    Target->SetName("Target");
    TStringStream Stream(ReadVector("clipboard2", "clipboard2.bin"));
    std::vector<std::string> Read;
    {
        TReader Reader(Stream, 2048);
        // The callback hears of the top-level components alone. The buttons inside Panel3 are
        // created as well, but their names do not show up in Read.
        Reader.ReadComponents(&Form, Target, [&](TComponent* C) { Read.push_back(C->Name()); });
    }
    EXPECT_EQ(Read, (std::vector<std::string>{"Label1", "Panel3"}));
    EXPECT_EQ(Stream.Position(), Stream.Size());
    // The five are Target, Label1, Panel3 and the two buttons inside Panel3, as the form owns
    // nested components too. Target holds just two controls, since the buttons sit in Panel3.
    EXPECT_EQ(Form.ComponentCount(), 5);
    EXPECT_EQ(Target->ControlCount(), 2);
    auto* Button2 = Find<TButton>(&Form, "Button2");
    EXPECT_EQ(Button2->Parent(), Find<TPanel>(&Form, "Panel3"));
    // Button2 shares the handler named Button1Click, which the reader found on the form. The
    // recorded entry joins the method's name and the sender's.
    Button2->FOnClick(Button2);
    EXPECT_EQ(Form.Calls, std::vector<std::string>{"Button1Click:Button2"});
    EXPECT_EQ(Find<TLabel>(&Form, "Label1")->LoadedCalls, 1);
}

TEST(ClipboardTest, ARootReadWithoutOneIsCreatedUnownedInTheReadersParent) {
    TMainForm Form(nullptr);
    TStringStream Stream(ReadVector("clipboard", "clipboard.bin"));
    TReader Reader(Stream, 2048);
    // The owner set here does not become the owner of the created root, as the null Owner below
    // shows, whereas the parent set next does become its parent.
    Reader.SetOwner(&Form);
    Reader.SetParent(&Form);
    // The panel has no published methods for the buttons' events: the reader
    // reports them, and they are passed over.
    std::vector<std::string> Errors;
    Reader.SetOnError([&](TReader*, const std::string& Message, bool& Handled) {
        Errors.push_back(Message);
        Handled = true;
    });
    // The created root has no owner, so the caller must delete it. The pointer is declared after
    // Form and is therefore destroyed first, while the parent still exists.
    std::unique_ptr<TComponent> Root(Reader.ReadRootComponent(nullptr));
    auto* Panel = dynamic_cast<TPanel*>(Root.get());
    ASSERT_NE(Panel, nullptr);
    EXPECT_EQ(Panel->Name(), "Panel2");
    EXPECT_EQ(Panel->Owner(), nullptr);
    EXPECT_EQ(Panel->Parent(), &Form);
    EXPECT_EQ(Panel->ComponentCount(), 4);
    EXPECT_EQ(Find<TButton>(Panel, "Button1")->Parent(), Find<TPanel>(Panel, "Panel3"));
    EXPECT_EQ(
        Errors,
        (std::vector<std::string>{
            "Error reading Button1.OnClick: Invalid property value (method Button1Click not found)",
            "Error reading Button2.OnClick: Invalid property value (method Button1Click not "
            "found)"}));
}

TEST(ReaderNamingTest, SetNameSettlesTheNameOfEveryComponentCreated) {
    TMainForm Form(nullptr);
    TStringStream Stream(ReadVector("small", "small.bin"));
    TReader Reader(Stream, 2048);
    Reader.SetOnSetName([](TReader*, TComponent* Component, std::string& Name) {
        Name = Component->ClassName() + "_" + Name;
    });
    Reader.ReadRootComponent(&Form);
    // The form was supplied by the caller and not created by the reader, so it keeps its plain
    // name instead of becoming TMainForm_Form1.
    EXPECT_EQ(Form.Name(), "Form1");
    EXPECT_NE(Find<TLabel>(&Form, "TLabel_Label1"), nullptr);
    EXPECT_NE(Find<TButton>(&Form, "TButton_Button1"), nullptr);
}

} // namespace
} // namespace filertest

namespace filertest {
namespace {

// A reader shaped like the designer's: it decides every error itself and
// renames a component whose name the form already has.
class TRenamingReader : public TReader {
public:
    TRenamingReader(TStream& Stream, TComponent* Form) : TReader(Stream, 2048), FForm(Form) {}
    // Returning true marks the error as handled. The base method is not called, so this override
    // alone decides.
    bool Error(const std::string& Message) override {
        Errors.push_back(Message);
        return true;
    }
    void SetName(TComponent* Component, std::string& Name) override {
        // A free name passes unchanged. A taken one is replaced by the class name and a counter
        // until nothing matches: a second Button1 becomes TButton1, and would become TButton2 if
        // that were taken too.
        for (int N = 1; FForm->FindComponent(Name) != nullptr; ++N)
            Name = Component->ClassName() + std::to_string(N);
        TReader::SetName(Component, Name);
    }
    std::vector<std::string> Errors;

private:
    TComponent* FForm;
};

TEST(ReaderOverridesTest, ErrorAndSetNameOverridesDecideForTheReader) {
    TMainForm Form(nullptr);
    ReadRoot(ReadVector("small", "small.bin"), &Form);
    TStringStream Stream(ReadVector("clipboard2", "clipboard2.bin"));
    TRenamingReader Reader(Stream, &Form);
    Reader.ReadComponents(&Form, &Form, nullptr);
    // Label1 and Button1 were taken; Panel3 and Button2 were not.
    for (const char* Name : {"Label1", "TLabel1", "Panel3", "TButton1", "Button2"})
        EXPECT_NE(Form.FindComponent(Name), nullptr) << Name;
    // Renaming settles the clashes before they can become errors, and the form itself has the
    // Button1Click method that the buttons ask for.
    EXPECT_TRUE(Reader.Errors.empty());
}

TEST(ReaderOverridesTest, OnFindMethodCanSupplyTheMethodOfAnEvent) {
    TMainForm Handlers(nullptr);
    Handlers.SetName("Handlers");
    TComponent Root(nullptr);
    TStringStream Stream(ReadVector("clipboard", "clipboard.bin"));
    TReader Reader(Stream, 2048);
    // A method is a pair of object and code address. The address is looked up by name in the
    // class, and the object decides who receives the call. A null address is reported through the
    // Error flag.
    Reader.SetOnFindMethod([&](TReader*, const std::string& Name, TMethod& Method, bool& Error) {
        Method = {&Handlers, Handlers.ClassType()->MethodAddress(Name)};
        Error = Method.Code == nullptr;
    });
    Reader.ReadComponents(&Root, nullptr, nullptr);
    auto* Button1 = Find<TButton>(&Root, "Button1");
    ASSERT_NE(Button1, nullptr);
    Button1->FOnClick(Button1);
    EXPECT_EQ(Handlers.Calls, std::vector<std::string>{"Button1Click:Button1"});
}

} // namespace
} // namespace filertest
