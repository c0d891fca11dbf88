// What the contract promises, written once against vcl/contract/Peers.h and run on every backend:
// in memory, Qt on the offscreen platform, Win32 under Wine. Nothing here knows which one it is.
#include "ExpectedLines.h"
#include "vcl/contract/Peers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What a peer reported, and what the class layer would answer: nothing changed.
class Recorder final : public PeerEvents {
public:
    // Keeps the kind alone and leaves the event untouched, so a close request goes ahead.
    void Report(UserEvent& event) noexcept override { reported.push_back(event.kind); }
    std::vector<UserEvent::Kind> reported;
};

// A form and one control of each kind placed on it, as the class layer makes them.
class Contract : public testing::Test {
protected:
    // Declared first because the initializers below use it, and members are initialized in
    // declaration order.
    Backend& backend = TheBackend();
    // Declared before the peers, so each recorder is still alive while the peer that reports to it
    // is being destroyed.
    Recorder formEvents, labelEvents, editEvents, buttonEvents;
    // The controls go before their form, as the class layer has them go.
    std::unique_ptr<FormPeer> form = backend.CreateForm(formEvents);
    std::unique_ptr<LabelPeer> label = backend.CreateLabel(labelEvents);
    std::unique_ptr<EditPeer> edit = backend.CreateEdit(editEvents);
    std::unique_ptr<ButtonPeer> button = backend.CreateButton(buttonEvents);

    void SetUp() override {
        form->SetBounds({0, 0, 390, 260});
        form->SetFont(TFont{});
        int top = 8;
        for (ControlPeer* control : controls()) {
            control->SetParent(&form->Native());
            control->SetFont(TFont{});
            control->SetBounds({8, top, 200, 24});
            top += 32;
        }
        form->SetTabOrder({edit.get(), button.get()});
    }
    std::vector<ControlPeer*> controls() const { return {label.get(), edit.get(), button.get()}; }
    // Shows the form as the class layer does, counting how often it is asked to arrange it.
    void show() {
        form->Show([this] { ++arranged; });
    }
    int arranged = 0;
    std::vector<VisualPeer*> peers() const {
        return {form.get(), label.get(), edit.get(), button.get()};
    }
    std::string name(const FocusablePeer* peer) const {
        return peer == edit.get() ? "edit" : peer == button.get() ? "button" : "form";
    }
};

TEST_F(Contract, EveryPeerGivesBackItsTextAsItWasSetBeforeAndAfterTheWindowIsShown) {
    const char16_t* texts[] = {u"Сумма (€)", u"<b>100</b>$ = <i>7300</i> &amp; &Сброс",
                               u"\U0001F4B5 100$", u"", u"7"};
    for (const bool shown : {false, true}) {
        if (shown) {
            show();
        }
        for (const char16_t* text : texts) {
            for (VisualPeer* peer : peers()) {
                SCOPED_TRACE(shown ? "shown" : "not shown yet");
                peer->SetText(text);
                EXPECT_EQ(peer->Text(), UnicodeString(text));
            }
        }
    }
}

TEST_F(Contract, AFormIsHiddenUntilShownAndClosingHidesItOnceReported) {
    EXPECT_FALSE(form->Visible());
    show();
    EXPECT_TRUE(form->Visible());
    // Backends may differ in whether showing reports an activation, so none or exactly one is
    // accepted, and any other event fails.
    EXPECT_TRUE(formEvents.reported.empty() ||
                formEvents.reported == std::vector{UserEvent::Kind::Activated})
        << "showing reports no close";
    form->Close();
    EXPECT_FALSE(form->Visible());
    // Counted rather than compared with a whole list, since an activation may have been recorded
    // as well.
    EXPECT_EQ(std::count(formEvents.reported.begin(), formEvents.reported.end(),
                         UserEvent::Kind::CloseRequest),
              1);
    show();
    EXPECT_TRUE(form->Visible()) << "a closed window is hidden, not gone";
}

TEST_F(Contract, EachShowingArrangesTheWindowOnce) {
    show();
    EXPECT_EQ(arranged, 1);
    form->Close();
    // The first call finds the form hidden by Close, the second finds it already visible; both
    // must run the callback.
    show();
    show();
    EXPECT_EQ(arranged, 3) << "shown again, and shown while it is shown";
}

TEST_F(Contract, TheFocusGoesWhereItIsSent) {
    show();
    const std::vector<FocusablePeer*> focusable = {edit.get(), button.get(), form.get()};
    // Each in turn, and back to the edit from each: the focus leaves whichever had it before.
    const std::vector<FocusablePeer*> sentTo = {edit.get(), button.get(), edit.get(), form.get(),
                                                edit.get()};
    // By the program and by the keyboard alike: only how it is drawn may differ.
    for (const FocusMove move : {FocusMove::ByProgram, FocusMove::ByKeyboard}) {
        for (FocusablePeer* sent : sentTo) {
            SCOPED_TRACE("sent to the " + name(sent) +
                         (move == FocusMove::ByKeyboard ? " by the keyboard" : " by the program"));
            sent->SetFocus(move);
            for (const FocusablePeer* peer : focusable) {
                EXPECT_EQ(peer->HasFocus(), peer == sent) << "asked of the " << name(peer);
            }
            EXPECT_EQ(form->HasFocusedControl(), sent != form.get());
        }
    }
}

TEST_F(Contract, ALabelIsAsWideAsItsTextAndOneLineHigh) {
    std::vector<Bounds> sizes;
    // Ordered from short to long, as the loop below compares each width with the one before. The
    // blank in the last text offers a place to wrap, which the equal heights rule out.
    for (const char16_t* text : {u"1", u"11111", u"1111111111 11111111111"}) {
        label->SetText(text);
        sizes.push_back(label->TextSize());
    }
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        EXPECT_GT(sizes[i].width, sizes[i - 1].width);
        EXPECT_EQ(sizes[i].height, sizes[0].height);
    }
    EXPECT_GT(sizes[0].width, 0);
    EXPECT_GT(sizes[0].height, 0);
    show();
    // The label still holds the last text of the list, hence the comparison with the last size.
    EXPECT_EQ(label->TextSize().width, sizes.back().width) << "the same once it is shown";
}

TEST_F(Contract, ACaptionAnnouncementsAndCopyingChangeNoText) {
    label->SetText(u"Сумма (€)");
    label->SetCaptionOf(*edit);
    label->SetCopyable(true);
    show();
    label->SetText(expected::TypicalResultLine());
    label->Announce(label->Text());
    EXPECT_EQ(label->Text(), UnicodeString(expected::TypicalResultLine()));
    label->SetCopyable(false);
    label->SetCopyable(true);
    EXPECT_EQ(label->Text(), UnicodeString(expected::TypicalResultLine()))
        << "made copyable once shown";
    EXPECT_EQ(edit->Text(), UnicodeString(u""));
}

TEST_F(Contract, AControlTakenOffItsFormAndPlacedAgainKeepsItsText) {
    edit->SetText(u"100");
    edit->SetParent(nullptr);
    show();
    edit->SetParent(&form->Native());
    EXPECT_EQ(edit->Text(), UnicodeString(u"100"));
    edit->SetFocus(FocusMove::ByProgram);
    EXPECT_TRUE(edit->HasFocus());
    EXPECT_TRUE(form->HasFocusedControl());
}

TEST(ContractServices, ResourcesAreTheEmbeddedBytesExactlyAndNothingForAnUnknownName) {
    // Binary mode keeps line endings as they are, so that the comparison is byte for byte.
    std::ifstream file(CONTRACT_RESOURCE, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // A file that could not be opened also reads as empty; stopping here keeps the comparison
    // below from passing on nothing.
    ASSERT_FALSE(bytes.str().empty());
    EXPECT_EQ(TheBackend().Resources().Load("CONTRACT"), bytes.str());
    EXPECT_EQ(TheBackend().Resources().Load("NO_SUCH_RESOURCE"), std::nullopt);
}

TEST(ContractServices, TheDecimalSeparatorIsOneCharacterThatIsNoDigit) {
    const char16_t separator = TheBackend().Locale().DecimalSeparator();
    // Also excludes the blank and control characters. The cast makes a failure print the
    // character's code.
    EXPECT_TRUE(separator > u' ' && (separator < u'0' || separator > u'9')) << int(separator);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) { // listing needs no toolkit, and may have no display
        return RUN_ALL_TESTS();
    }
    ApplicationPeer& application = TheBackend().Application();
    application.Initialize({u"Контракт", "contract_tests", "contract_tests"});
    // Kept in a variable so that Shutdown runs after the last fixture has destroyed its peers, and
    // before the process returns the result.
    const int failed = RUN_ALL_TESTS();
    application.Shutdown();
    return failed;
}
