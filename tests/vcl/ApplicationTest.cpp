#include "Headless.h"
#include "MissingForm.h"

#include "converter/Unit1.h"
#include "rtl/FormatSettings.h"
#include "tests/unit/DecimalSeparator.h"
#include "vcl/Dispatch.h"
#include "vcl/ReadError.h"

namespace {

class ApplicationTest : public HeadlessTest {};

TEST_F(ApplicationTest, TheTitleAndTheIdentityComeFromTheProgramsResources) {
    struct Row {
        const char* name;
        std::map<std::string, std::string> resources;
        const char16_t* title;
        const char* id;
        const char* programName;
    };
    const Row rows[] = {
        {"both",
         {{"APPTITLE", "Инструмент"}, {"APPID", "ru.example.Tool\ntool\n"}},
         u"Инструмент",
         "ru.example.Tool",
         "tool"},
        {"no title: the program's name",
         {{"APPID", "ru.example.Tool\r\ntool\r\n"}},
         u"tool",
         "ru.example.Tool",
         "tool"},
        {"neither: unnamed", {}, u"", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        headless::Resources() = row.resources;
        TApplication application(nullptr);
        application.Initialize();
        EXPECT_EQ(application.Title, UnicodeString(row.title));
        EXPECT_EQ(headless::Application().identity.title, UnicodeString(row.title));
        EXPECT_EQ(headless::Application().identity.id, row.id);
        EXPECT_EQ(headless::Application().identity.name, row.programName);
    }
}

TEST_F(ApplicationTest, AnApplicationThatEndsHandsHandlerErrorsBackToTheOneBeforeIt) {
    {
        TApplication another(nullptr);
        another.Title = u"другое";
        Dispatch(nullptr, [] { throw Exception(u"пока живо другое"); });
    }
    // Runs after the inner scope has destroyed another, so this box must carry the program-wide
    // application's title again.
    Dispatch(nullptr, [] { throw Exception(u"после него"); });
    ASSERT_EQ(headless::ShownBoxes().size(), 2u);
    EXPECT_EQ(headless::ShownBoxes()[0].title, UnicodeString(u"другое"));
    EXPECT_EQ(headless::ShownBoxes()[1].title, Application->Title);
    EXPECT_EQ(headless::ShownBoxes()[1].text, UnicodeString(u"после него"));
}

TEST_F(ApplicationTest, TheDecimalSeparatorIsTheUsersOnceInitialized) {
    const DecimalSeparator restored(u'.'); // whatever the tests below find
    headless::Application().decimalSeparator = u',';
    TApplication application(nullptr);
    application.Initialize();
    EXPECT_EQ(FormatSettings.DecimalSeparator, u',');
    headless::Application().decimalSeparator = u'.';
    TApplication another(nullptr);
    // The separator is taken again at this Initialize: '.' replaces the ',' which the first one
    // left in the shared FormatSettings.
    another.Initialize();
    EXPECT_EQ(FormatSettings.DecimalSeparator, u'.');
}

TEST_F(ApplicationTest, AFormWhoseDescriptionFailsRaisesOnceAndIsNotKept) {
    struct Row {
        const char* name;
        std::function<void()> create;
        const char16_t* message;
    };
    TMissingForm* missing = nullptr;
    TForm1* broken = nullptr;
    const Row rows[] = {
        {"no description", [&] { Application->CreateForm(&missing); },
         u"В программе нет ресурса «TMISSINGFORM»"},
        {"a description with an error",
         [&] {
             headless::Resources()["TFORM1"] = "TForm1 Form1 {\n  Colour = clBtnFace\n}\n";
             Application->CreateForm(&broken);
         },
         u"Описание окна TFORM1, строка 2: у класса TForm1 нет свойства «Colour»"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Counted afresh for the row: a half-made form still owned by the application would raise
        // the count.
        const std::size_t componentsBefore = Application->Components().size();
        EXPECT_EQ(RaisedMessage<EReadError>(row.create), UnicodeString(row.message));
        EXPECT_EQ(Application->MainForm(), nullptr);
        EXPECT_EQ(Application->Components().size(), componentsBefore);
    }
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(broken, nullptr);
}

} // namespace
