#include "Headless.h"

#include "ExpectedLines.h"
#include "converter/Unit1.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using headless::ElementOf;

// A form made in code, with two edits and a button placed on it.
class ControlsTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        form = std::make_unique<TForm>(nullptr);
        edit = place<TEdit>();
        other = place<TEdit>();
        button = place<TButton>();
    }

    // The form is both owner and parent. As owner it deletes the control, so the raw pointers
    // below hold while form does; as parent it gives the control its place in the window, which
    // ElementOf relies on.
    template <class T> T* place() {
        auto* control = new T(form.get());
        control->SetParent(form.get());
        return control;
    }

    std::unique_ptr<TForm> form;
    TEdit* edit = nullptr;
    TEdit* other = nullptr;
    TButton* button = nullptr;
};

TEST_F(ControlsTest, TypedCharactersGoThroughOnKeyPressThenNumbersOnly) {
    struct Row {
        const char* name;
        bool numbersOnly;
        std::function<void(char16_t&)> onKeyPress; // none when empty
        std::u16string typed;
        const char16_t* text;
        bool refused; // of the last character
    };
    // A key passes the handler first and NumbersOnly second. With "21" and a handler turning '1'
    // into 'z', the '2' is kept, the 'z' is refused, and the text stays "2"; with 'a' turned into
    // '7' the digit is accepted. A handler drops a key by setting it to 0.
    const Row rows[] = {
        {"anything goes in a plain field", false, {}, u"1a,", u"1a,", false},
        {"digits only", true, {}, u"12", u"12", false},
        {"letters and punctuation are refused", true, {}, u"1a.-2 ", u"12", true},
        {"control characters are not refused", true, {}, u"12\b", u"1", false},
        {"the handler cancels a key", false, [](char16_t& key) { key = key == u'x' ? 0 : key; },
         u"axb", u"ab", false},
        {"the handler changes a key", false, [](char16_t& key) { key = key == u'x' ? u'y' : key; },
         u"axb", u"ayb", false},
        {"a key the handler changes is refused after", true,
         [](char16_t& key) { key = key == u'1' ? u'z' : key; }, u"21", u"2", true},
        {"NumbersOnly comes after the handler, which sees every key", true,
         [](char16_t& key) { key = key == u'a' ? u'7' : key; }, u"a", u"7", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        edit->SetText(u"");
        edit->NumbersOnly = row.numbersOnly;
        // Rows without a handler get an empty event and no wrapper, as calling an empty
        // std::function would throw.
        edit->OnKeyPress = row.onKeyPress ? TKeyPressEvent([&](TObject* sender, char16_t& key) {
            EXPECT_EQ(sender, edit);
            row.onKeyPress(key);
        })
                                          : TKeyPressEvent();
        ElementOf(*edit).Type(row.typed);
        EXPECT_EQ(edit->GetText(), UnicodeString(row.text));
        // The refusal is a flag on the event, so the last character is reported again by hand,
        // after the text has been compared.
        UserEvent last{UserEvent::Kind::Character, row.typed.back()};
        edit->Report(last);
        EXPECT_EQ(last.refused, row.refused);
    }
}

TEST_F(ControlsTest, AKeyWhoseHandlerRaisesIsDroppedAndTheErrorShown) {
    edit->OnKeyPress = [](TObject*, char16_t&) { throw Exception(u"сбой"); };
    ElementOf(*edit).Type(u"7");
    EXPECT_EQ(edit->GetText(), UnicodeString(u""));
    ASSERT_EQ(headless::ShownBoxes().size(), 1u);
    EXPECT_EQ(headless::ShownBoxes()[0].text, UnicodeString(u"сбой"));
}

TEST_F(ControlsTest, ErrorsInHandlersAreShownUnderTheTitleAndGoNoFurther) {
    struct Row {
        const char* name;
        std::function<void()> raise;
        UnicodeString shown;
    };
    const UnicodeString notANumber = expected::Filled(expected::notANumber, {{u"text", u"x"}});
    const Row rows[] = {
        {"our exception", [&] { throw EConvertError(notANumber); }, notANumber},
        {"markup is passed on as it is", [] { throw Exception(u"<b>жирный</b>"); },
         u"<b>жирный</b>"},
        {"anything else has no message for the user", [] { throw std::runtime_error("internal"); },
         u""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        headless::ShownBoxes().clear();
        int clicks = 0;
        button->OnClick = [&](TObject* sender) {
            EXPECT_EQ(sender, button);
            ++clicks;
            row.raise();
        };
        ElementOf(*button).Click();
        EXPECT_EQ(clicks, 1);
        ASSERT_EQ(headless::ShownBoxes().size(), 1u);
        const auto& box = headless::ShownBoxes()[0];
        EXPECT_EQ(box.title, Application->Title);
        EXPECT_EQ(box.text, row.shown);
        EXPECT_EQ(box.icon, MessageIcon::Error);
    }
}

TEST_F(ControlsTest, TheTabOrderIsThePropertyNotTheOrderOfCreation) {
    // Creation gave edit, other, button; these numbers give the exact reverse, so the two orders
    // cannot be confused.
    button->SetTabOrder(0);
    edit->SetTabOrder(2);
    other->SetTabOrder(1);
    form->Loaded();
    EXPECT_EQ(form->TabOrdered(), (std::vector<TWinControl*>{button, other, edit}));

    form->Show();
    EXPECT_TRUE(ElementOf(*button).Focused()) << "the first in the tab order";
    std::vector<TWinControl*> visited;
    // Starting at button, three Tabs reach other, edit and, by wrapping round, button again. The
    // focused element is fetched anew on each pass because the focus has moved.
    for (int i = 0; i < 3; ++i) {
        headless::FocusedElement()->Tab();
        for (TWinControl* control : form->TabOrdered()) {
            if (ElementOf(*control).Focused()) {
                visited.push_back(control);
            }
        }
    }
    EXPECT_EQ(visited, (std::vector<TWinControl*>{other, edit, button}));
}

TEST_F(ControlsTest, ShowingKeepsAFocusThatIsThereAndAFirstActivationFocusesTheFirstControl) {
    edit->SetTabOrder(0);
    other->SetTabOrder(1);
    button->SetTabOrder(2);
    form->Loaded();
    other->SetFocus();
    form->Show();
    EXPECT_TRUE(ElementOf(*other).Focused());

    headless::ElementOf(*form).Focus(); // the window itself, none of its controls
    // With no control focused, activation picks the lowest TabOrder: edit, which has 0.
    UserEvent activated{UserEvent::Kind::Activated};
    form->Report(activated);
    EXPECT_TRUE(ElementOf(*edit).Focused());
}

// A focus moved while a typed key is handled is the keyboard's, shown as Tab's is; every other
// is the program's, shown as the toolkit shows it.
TEST_F(ControlsTest, AFocusMovedWhileATypedKeyIsHandledIsTheKeyboards) {
    edit->SetTabOrder(0);
    form->Loaded();
    struct Case {
        const char* name;
        std::function<void()> act;
        bool byKeyboard;
    };
    bool shownInNestedClick = true;
    const Case cases[] = {
        {"showing the window focuses its first control", [&] { form->Show(); }, false},
        {"the program, outside any event", [&] { other->SetFocus(); }, false},
        {"Enter in a field",
         [&] {
             edit->OnKeyPress = [&](TObject*, char16_t&) { other->SetFocus(); };
             ElementOf(*edit).Type(u"\r");
         },
         true},
        {"a button's click",
         [&] {
             button->OnClick = [&](TObject*) { other->SetFocus(); };
             ElementOf(*button).Click();
         },
         false},
        {"a click while a key's handler shows a box, then the key's handler",
         [&] {
             button->OnClick = [&](TObject*) {
                 other->SetFocus();
                 shownInNestedClick = ElementOf(*form).focusShownAsByTab;
             };
             edit->OnKeyPress = [&](TObject*, char16_t&) {
                 headless::WhileBoxOpen([&] { ElementOf(*button).Click(); });
                 MessageDlg(u"?", mtInformation, TMsgDlgButtons{mbOK}, 0);
                 button->SetFocus();
             };
             ElementOf(*edit).Type(u"\r");
             EXPECT_FALSE(shownInNestedClick) << "the click's own move";
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElementOf(*form).focusShownAsByTab = false;
        edit->OnKeyPress = nullptr;
        button->OnClick = nullptr;
        c.act();
        EXPECT_EQ(ElementOf(*form).focusShownAsByTab, c.byKeyboard);
    }
}

TEST_F(ControlsTest, ALabelThatKeepsItsBoxCanBeCopied) {
    auto* label = place<TLabel>();
    EXPECT_FALSE(ElementOf(*label).copyable) << "sized to its text, a caption";
    label->SetAutoSize(false);
    EXPECT_TRUE(ElementOf(*label).copyable);
    label->SetAutoSize(true);
    EXPECT_FALSE(ElementOf(*label).copyable);
}

TEST_F(ControlsTest, ClosingTheMainFormEndsTheLoopAndClosingAnotherDoesNot) {
    form->Close();
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(headless::Application().quitRequested) << "not the main form";

    TForm1* main = nullptr;
    // CreateForm is what makes a main form here; the fixture's form was constructed directly and
    // does not count as one.
    Application->CreateForm(&main);
    ASSERT_EQ(Application->MainForm(), main);
    main->Show();
    ElementOf(*main).CloseFromTitleBar();
    EXPECT_TRUE(headless::Application().quitRequested);
    // Application outlives this test, so it must drop its pointer when the main form is deleted.
    delete main;
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(ControlsTest, ALabelAnnouncesEveryTextWrittenWhileItsWindowIsShown) {
    auto* label = place<TLabel>();
    label->SetText(u"caption");
    EXPECT_TRUE(ElementOf(*label).announced.empty()) << "set up before the window is shown";
    form->Show();
    label->SetText(u"news");
    label->SetText(u"news");
    // A new font or size mode changes how the label looks, not what it says, so neither adds an
    // announcement.
    label->SetFont(TFont{});
    label->SetAutoSize(false);
    const std::vector<UnicodeString> said{u"news", u"news"};
    EXPECT_EQ(ElementOf(*label).announced, said) << "each writing, only writing";
    form->Close();
    label->SetText(u"after");
    EXPECT_EQ(ElementOf(*label).announced, said) << "nobody to tell once the window is gone";
}

// Measuring a text loads its font, which a window that is not on the screen yet need not wait
// for: an auto-sized label is measured when its size is first read or its window is shown, with
// the text it has then.
TEST_F(ControlsTest, AnAutoSizedLabelIsMeasuredWhenItsSizeIsFirstNeeded) {
    auto* read = place<TLabel>();
    auto* shown = place<TLabel>();
    auto* stopped = place<TLabel>();
    // Three labels for three ways to a measurement: reading a size, showing the window, and
    // turning AutoSize off. Until then the element keeps the 300 given here.
    for (TLabel* label : {read, shown, stopped}) {
        label->SetBounds(10, 20, 300, 40);
        label->SetText(u"Курс");
        EXPECT_EQ(ElementOf(*label).bounds.width, 300) << "not measured before it is needed";
    }
    const Bounds course = read->Peer().TextSize();
    EXPECT_EQ(read->Height(), course.height);
    EXPECT_EQ(ElementOf(*read).bounds.width, course.width) << "read, and the window has it";

    // Measures first, with the text «Курс» still in place, and then fixes that size, so the longer
    // text below does not widen the label.
    stopped->SetAutoSize(false);
    stopped->SetText(u"Курс рубля");
    EXPECT_EQ(stopped->Width(), course.width) << "keeps the size of the text it had";

    form->Show();
    EXPECT_EQ(ElementOf(*shown).bounds.width, course.width) << "measured as the window is shown";
    EXPECT_EQ(ElementOf(*shown).bounds.left, 10);
    shown->SetText(u"Курс рубля");
    EXPECT_EQ(ElementOf(*shown).bounds.width, shown->Peer().TextSize().width)
        << "a caption changed while shown is measured at once";
    EXPECT_GT(ElementOf(*shown).bounds.width, course.width);

    // Made without place(), so that bounds and text are set while it has no parent; SetParent on
    // the shown form then does the measuring.
    auto* late = new TLabel(form.get());
    late->SetBounds(10, 20, 300, 40);
    late->SetText(u"Курс");
    late->SetParent(form.get());
    EXPECT_EQ(ElementOf(*late).bounds.width, course.width) << "placed on the shown window";
}

TEST_F(ControlsTest, AControlTakesItsParentsFontAndAnAutoSizedLabelItsTextsSize) {
    // A copy is changed and handed back through SetFont before the label is placed, so the label
    // meets the new font as it joins the form.
    TFont font = form->Font();
    font.Name = u"Liberation Sans";
    font.Height = -15;
    form->SetFont(font);
    auto* label = place<TLabel>();
    EXPECT_EQ(ElementOf(*label).font.Name, UnicodeString(u"Liberation Sans"));
    EXPECT_EQ(ElementOf(*label).font.Height, -15);

    label->SetBounds(10, 20, 300, 40);
    label->SetText(u"Курс");
    const Bounds fitted = label->Peer().TextSize();
    EXPECT_EQ(ElementOf(*label).bounds.left, 10);
    EXPECT_EQ(label->Width(), fitted.width);
    EXPECT_EQ(label->Height(), fitted.height);

    label->SetAutoSize(false);
    // Bounds are given again, because the earlier fitting replaced the 300 by 40 box.
    label->SetBounds(10, 20, 300, 40);
    label->SetText(u"Курс рубля");
    EXPECT_EQ(label->Width(), 300) << "a label that does not size itself keeps its box";
}

} // namespace
