// TForm: a window's behaviour, the same on every toolkit.
#include "Forms.h"

#include "Captions.h"
#include "PropertyTable.h"
#include "ReadError.h"
#include "StdCtrls.h"
#include "ValueNames.h"

#include <algorithm>
#include <optional>

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
    auto peer = TheBackend().CreateForm(*this);
    form_ = peer.get();
    AdoptPeer(std::move(peer));
}

TForm::TForm(TComponent* AOwner, int /*Dummy*/) : TForm(AOwner) {}

TForm::~TForm() {
    if (formOwner_ != nullptr) {
        formOwner_->FormDestroyed(*this);
    }
    DestroyComponents(); // the controls go while their window is still there
}

std::vector<TControl*> TForm::Controls() const {
    std::vector<TControl*> controls;
    for (TComponent* component : Components()) {
        if (auto* control = dynamic_cast<TControl*>(component);
            control != nullptr && control->Parent() == this) {
            controls.push_back(control);
        }
    }
    return controls;
}

std::vector<TWinControl*> TForm::TabOrdered() const {
    std::vector<TWinControl*> ordered;
    for (TControl* control : Controls()) {
        if (auto* focusable = dynamic_cast<TWinControl*>(control)) {
            ordered.push_back(focusable);
        }
    }
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    return ordered;
}

void TForm::Loaded() {
    TWinControl::Loaded();
    if (TheBackend().Honours(Hint::FormColor)) {
        form_->SetColor(Color);
    }
    std::vector<ControlPeer*> order;
    for (TWinControl* control : TabOrdered()) {
        if (ControlPeer* placed = control->PlacedPeer()) {
            order.push_back(placed);
        }
    }
    form_->SetTabOrder(order);
}

void TForm::focusFirstControl() {
    const auto order = TabOrdered();
    if (!order.empty()) {
        order.front()->SetFocus();
    }
}

void TForm::Show() {
    form_->Show([this] { arrange(); });
    if (!form_->HasFocusedControl()) {
        focusFirstControl();
    }
}

void TForm::arrange() {
    const std::vector<TControl*> controls = Controls();
    for (const TControl* control : controls) {
        control->SettleSize();
    }
    holdCaptions(controls);
    if (!captionsMatched_) {
        captionsMatched_ = true;
        MatchCaptions(controls); // by the sizes just settled
    }
}

void TForm::holdCaptions(const std::vector<TControl*>& controls) {
    int captionsRight = 0;
    std::optional<int> othersRight; // none: a caption alone on its window gets no margin
    for (const TControl* control : controls) {
        const int right = control->Left() + control->Width();
        if (const auto* label = dynamic_cast<const TLabel*>(control); label && label->AutoSize()) {
            captionsRight = std::max(captionsRight, right);
        } else {
            othersRight = std::max(othersRight.value_or(right), right);
        }
    }
    if (captionsRight > ClientWidth()) {
        const int margin = othersRight ? std::max(0, ClientWidth() - *othersRight) : 0;
        SetClientSize(captionsRight + margin, ClientHeight());
    }
}

bool TForm::Visible() const {
    return form_->Visible();
}

void TForm::Close() {
    form_->Close();
}

void TForm::UserDid(UserEvent& event) {
    switch (event.kind) {
    case UserEvent::Kind::CloseRequest:
        // The window is hidden, not destroyed: the form still owns it. Whoever made the form
        // decides what its closing ends.
        if (formOwner_ != nullptr) {
            formOwner_->FormCloseRequested(*this);
        }
        break;
    case UserEvent::Kind::Activated:
        focusFirstControl();
        break;
    default:
        break;
    }
}

namespace {

// Where a window first appears is left to the system's placement: its Left and Top are checked and
// not used.
void placedBySystem(TForm&, int) {}

using Form = PropertiesOf<TForm, TWinControl>;
constexpr PropertyRow formProperties[] = {
    Form::Integer<[](TForm& form, int width) { form.SetClientSize(width, form.ClientHeight()); }>(
        "ClientWidth"),
    Form::Integer<[](TForm& form, int height) { form.SetClientSize(form.ClientWidth(), height); }>(
        "ClientHeight"),
    Form::OneOf<TColor, [](TForm& form, TColor color) { form.Color = color; }>("Color"),
    Form::Integer<[](TForm& form, int pixelsPerInch) {
        // Coordinates are given at 96 pixels per inch; the toolkit scales them to the screen.
        if (pixelsPerInch != 96) {
            throw EReadError(u"поддерживается только PixelsPerInch = 96");
        }
        form.PixelsPerInch = 96;
    }>("PixelsPerInch"),
    Form::Integer<[](TForm& form, int height) { form.TextHeight = height; }>("TextHeight"),
    Form::Boolean<[](TForm& form, bool old) { form.OldCreateOrder = old; }>("OldCreateOrder"),
    Form::Integer<placedBySystem>("Left"),
    Form::Integer<placedBySystem>("Top"),
    Form::Absent("TabOrder"), // a window is not in its own tab order
};

} // namespace

constinit const PropertyTable TForm::Properties = Form::Table(formProperties);
