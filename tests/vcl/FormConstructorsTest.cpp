#include "Headless.h"

#include "converter/Unit1.h"
#include "vcl/description/FormReader.h"

#include <memory>
#include <vector>

namespace {

using headless::ElementOf;

// What the reader made of the window's description, control by control.
struct Placed {
    UnicodeString name;
    UnicodeString text;
    int left, top, width, height;
    friend bool operator==(const Placed&, const Placed&) = default;
};

std::vector<Placed> placed(const TForm& form) {
    std::vector<Placed> controls;
    for (const TControl* control : form.Controls()) {
        controls.push_back({control->Name(), control->GetText(), control->Left(), control->Top(),
                            control->Width(), control->Height()});
    }
    return controls;
}

// The second constructor's integer means nothing: the form it makes belongs to its owner, which
// destroys it, and takes its description and its handlers as a form made with the first does.
TEST_F(HeadlessTest, AFormMadeWithTheSecondConstructorIsTheSameForm) {
    TForm1 first(nullptr);
    LoadForm(first, TForm1::Published());

    auto owner = std::make_unique<TComponent>(nullptr);
    auto* second = new TForm1(owner.get(), 0);
    EXPECT_EQ(second->Owner(), owner.get());
    EXPECT_EQ(owner->Components(), std::vector<TComponent*>{second});
    LoadForm(*second, TForm1::Published());
    EXPECT_FALSE(placed(first).empty());
    EXPECT_EQ(placed(*second), placed(first));
    EXPECT_EQ(second->GetText(), first.GetText());
    second->Show();
    ElementOf(*second->Edit1).Type(u"1a2\r");
    EXPECT_EQ(second->Edit1->GetText(), UnicodeString(u"12")) << "its key filter is bound";
    EXPECT_TRUE(ElementOf(*second->Edit2).Focused()) << "Enter moved on";

    bool destroyed = false;
    struct Witness : TComponent {
        bool& destroyed;
        Witness(TComponent* owner, bool& flag) : TComponent(owner), destroyed(flag) {}
        ~Witness() override { destroyed = true; }
    };
    new Witness(second, destroyed);
    owner.reset();
    EXPECT_TRUE(destroyed) << "the owner's going takes the form, and the form's components, along";
}

// TForm's own second constructor, for a form built in code.
TEST_F(HeadlessTest, APlainFormMadeWithTheSecondConstructorBelongsToItsOwner) {
    TComponent owner(nullptr);
    auto* form = new TForm(&owner, 7);
    EXPECT_EQ(form->Owner(), &owner);
    EXPECT_EQ(owner.Components(), std::vector<TComponent*>{form});
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    form->Show();
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(ElementOf(*edit).Focused()) << "the first control of its tab order";
}

} // namespace
