#include "Headless.h"

#include "converter/Unit1.h"
#include "vcl/ProgramLifetime.h"

namespace {

// Records, when it goes, whether the toolkit was still up.
class Witness : public TComponent {
public:
    Witness(TComponent* owner, bool& destroyed, bool& toolkitUpThen)
        : TComponent(owner), destroyed_(destroyed), toolkitUpThen_(toolkitUpThen) {}
    ~Witness() override {
        destroyed_ = true;
        toolkitUpThen_ = headless::Application().initialized;
    }

private:
    bool& destroyed_;
    bool& toolkitUpThen_;
};

bool witnessDestroyed;
bool toolkitUpWhenWitnessWent;

// The program-wide application ends when the program returns through its owner: its destructor
// destroys what it owns while the toolkit is still up, then Shutdown ends the toolkit.
class ProgramLifetimeTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // A program of its own: a fresh application object, which the program brings up.
        delete Application;
        Application = new TApplication(nullptr);
    }
    void TearDown() override {
        // The other tests of this program use a program-wide application object of their own.
        if (Application == nullptr) {
            Application = new TApplication(nullptr);
        }
        Form1 = nullptr;
        HeadlessTest::TearDown();
    }
};

TEST_F(ProgramLifetimeTest, TheApplicationEndsWhenTheProgramReturns) {
    witnessDestroyed = false;
    toolkitUpWhenWitnessWent = false;
    const int code = RunProgram([] {
        Application->Initialize();
        Application->CreateForm<TForm1>(&Form1);
        new Witness(Application, witnessDestroyed, toolkitUpWhenWitnessWent);
        Application->Run();
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Application, nullptr);
    EXPECT_TRUE(witnessDestroyed) << "the application's destructor ran";
    EXPECT_TRUE(toolkitUpWhenWitnessWent) << "what it owns goes before the toolkit";
    EXPECT_FALSE(headless::Application().initialized) << "Shutdown ran";
}

TEST_F(ProgramLifetimeTest, TheProgramsExitCodeIsItsOwn) {
    EXPECT_EQ(RunProgram([] { return 3; }), 3);
    EXPECT_EQ(Application, nullptr);
}

std::vector<std::string> argumentsSeen;

TEST_F(ProgramLifetimeTest, TheProgramFindsTheArgumentsItWasStartedWith) {
    RunProgram(
        [] {
            argumentsSeen = ProgramArguments();
            return 0;
        },
        {"--version", "", "--help"});
    EXPECT_EQ(argumentsSeen, (std::vector<std::string>{"--version", "", "--help"}));
    RunProgram([] {
        argumentsSeen = ProgramArguments();
        return 0;
    });
    EXPECT_EQ(argumentsSeen, std::vector<std::string>{})
        << "a program started without arguments finds none, not those of the one before";
}

} // namespace
