#include "converter/Unit1.h"
#include "tests/unit/Raised.h"
#include "vcl/ReadError.h"
#include "vcl/ValueNames.h"
#include "vcl/description/FormReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace {

std::string description(const std::string& body) {
    return "TForm1 Form1 {\n"
           "  Caption = \"x\"\n" +
           body +
           "  TLabel Label1 { }\n"
           "  TLabel Label2 { }\n"
           "  TLabel Label3 { }\n"
           "  TLabel Label4 { }\n"
           "  TEdit Edit1 { }\n"
           "  TEdit Edit2 { }\n"
           "  TButton Button1 { }\n"
           "}\n";
}

// A description of the converter's window with one property set on the form (TForm1), on line 2,
// or on the first control of the class, which comes first, on line 3.
std::string withProperty(const std::string& className, const std::string& property) {
    // Each field of TForm1 has its entry, since a field left undescribed would be an error of its
    // own and hide the one under test.
    const std::pair<std::string, std::string> controls[] = {
        {"TLabel", "Label1"}, {"TLabel", "Label2"}, {"TLabel", "Label3"},   {"TLabel", "Label4"},
        {"TEdit", "Edit1"},   {"TEdit", "Edit2"},   {"TButton", "Button1"}, {"TButton", "Button2"}};
    std::string target;
    std::string others;
    for (const auto& [controlClass, name] : controls) {
        // target is filled once, so the first entry of the class takes the property and the later
        // ones are described empty. For TEdit that is Edit1, while Edit2 goes to others.
        if (target.empty() && controlClass == className) {
            target = "  " + controlClass + " " + name + " {\n    " + property + "\n  }\n";
        } else {
            others += "  " + controlClass + " " + name + " { }\n";
        }
    }
    const std::string formProperty = className == "TForm1" ? "  " + property + "\n" : "";
    return "TForm1 Form1 {\n" + formProperty + target + others + "}\n";
}

struct Broken {
    const char* name;
    std::string text;
    const char16_t* message;
};

TEST(WindowDescription, AnythingUnknownIsAnErrorNamingTheLine) {
    const std::string button2 = "  TButton Button2 { }\n";
    const Broken cases[] = {
        {"unknown handler", description("  TButton Button2 {\n    OnClick = Button3Click\n  }\n"),
         u"Описание окна TEST, строка 4: у класса TForm1 нет обработчика «Button3Click»"},
        {"handler of the wrong kind",
         description("  TButton Button2 {\n    OnClick = Edit1KeyPress\n  }\n"),
         u"Описание окна TEST, строка 4: обработчик «Edit1KeyPress» не подходит к событию: "
         u"ожидается метод (TObject* Sender)"},
        {"unknown class", description("  TMemo Button2 { }\n"),
         u"Описание окна TEST, строка 3: неизвестный класс «TMemo»"},
        {"unknown property", description(button2 + "  Colour = clBtnFace\n"),
         u"Описание окна TEST, строка 4: у класса TForm1 нет свойства «Colour»"},
        {"unknown value", description(button2 + "  Color = clPink\n"),
         u"Описание окна TEST, строка 4: недопустимое значение «clPink»"},
        {"value of the wrong kind", description(button2 + "  ClientWidth = \"390\"\n"),
         u"Описание окна TEST, строка 4: ожидается целое число"},
        {"unknown field", description(button2 + "  TButton Button3 { }\n"),
         u"Описание окна TEST, строка 4: у класса TForm1 нет поля «Button3»"},
        {"field of another class", description("  TLabel Button2 { }\n"),
         u"Описание окна TEST, строка 3: поле «Button2» не может хранить TLabel"},
        {"missing field", description(""),
         u"Описание окна TEST, строка 1: поле «Button2» класса TForm1 не описано"},
        {"another form's description", "TForm2 Form2 {\n}\n",
         u"Описание окна TEST, строка 1: описание окна класса «TForm2», а ожидается «TForm1»"},
        {"unknown set member", description(button2 + "  Font.Style = [fsBold, fsShiny]\n"),
         u"Описание окна TEST, строка 4: недопустимый элемент множества «fsShiny»"},
        {"a property twice", description(button2 + "  Caption = \"y\"\n"),
         u"Описание окна TEST, строка 4: свойство «Caption» задано дважды"},
        {"unterminated text", description(button2 + "  Caption = \"y\n"),
         u"Описание окна TEST, строка 4: текст без закрывающей кавычки"},
        {"missing brace", "TForm1 Form1 {\n  Caption = \"x\"\n",
         u"Описание окна TEST, строка 3: ожидается свойство, элемент или «}»"},
        {"controls inside controls",
         description("  TButton Button2 {\n    TLabel Label5 { }\n  }\n"),
         u"Описание окна TEST, строка 4: элемент «Button2» не может содержать другие элементы"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh form for each case, so that controls made before one error do not carry over
        // into the next reading.
        TForm1 form(nullptr);
        EXPECT_EQ(RaisedMessage<EReadError>(
                      [&] { ReadWindowDescription(form, TForm1::Published(), c.text, "TEST"); }),
                  UnicodeString(c.message));
    }
}

TEST(WindowDescription, EachPropertyTakesOnlyItsTypeOfValueAndOnlyWhereItsClassHasIt) {
    struct Refused {
        const char* className;
        const char* property;
        const char16_t* message;
    };
    const Refused cases[] = {
        // A value of another kind, for each type of value.
        {"TLabel", "Left = \"7\"", u"строка 3: ожидается целое число"},
        // A form's own Left, whose value it ignores, still takes only an integer.
        {"TForm1", "Left = \"0\"", u"строка 2: ожидается целое число"},
        {"TButton", "Width = 99999999999", u"строка 3: число вне допустимого диапазона"},
        {"TLabel", "Caption = 5", u"строка 3: ожидается текст в кавычках"},
        {"TEdit", "Text = Edit1", u"строка 3: ожидается текст в кавычках"},
        {"TLabel", "AutoSize = 1", u"строка 3: ожидается имя"},
        {"TEdit", "NumbersOnly = yes", u"строка 3: недопустимое значение «yes»"},
        {"TForm1", "Color = \"clWindow\"", u"строка 2: ожидается имя"},
        {"TLabel", "Font.Charset = ANSI_CHARSET",
         u"строка 3: недопустимое значение «ANSI_CHARSET»"},
        {"TEdit", "Touch.TabletOptions = toFlicks",
         u"строка 3: ожидается множество в квадратных скобках"},
        {"TEdit", "Touch.TabletOptions = [toFlicks, fsBold]",
         u"строка 3: недопустимый элемент множества «fsBold»"},
        {"TButton", "OnClick = 5", u"строка 3: ожидается имя обработчика"},
        {"TButton", "OnClick = \"Button1Click\"", u"строка 3: ожидается имя обработчика"},
        {"TEdit", "OnKeyPress = [Edit1KeyPress]", u"строка 3: ожидается имя обработчика"},
        {"TEdit", "OnKeyPress = Button1Click",
         u"строка 3: обработчик «Button1Click» не подходит к событию: ожидается метод (TObject* "
         u"Sender, char16_t& Key)"},
        // A property that the class, or a class it derives from, does not have.
        {"TForm1", "TabOrder = 0", u"строка 2: у класса TForm1 нет свойства «TabOrder»"},
        {"TEdit", "Caption = \"x\"", u"строка 3: у класса TEdit нет свойства «Caption»"},
        {"TLabel", "Text = \"x\"", u"строка 3: у класса TLabel нет свойства «Text»"},
        {"TLabel", "TabOrder = 0", u"строка 3: у класса TLabel нет свойства «TabOrder»"},
        {"TButton", "OnKeyPress = Edit1KeyPress",
         u"строка 3: у класса TButton нет свойства «OnKeyPress»"},
        // Whether a value names a handler is its property's to say, not its name's: a button has
        // no OnKeyPress to look Button9Click up for.
        {"TButton", "OnKeyPress = Button9Click",
         u"строка 3: у класса TButton нет свойства «OnKeyPress»"},
        {"TLabel", "Caption = Button1Click", u"строка 3: ожидается текст в кавычках"},
        {"TLabel", "Font.Size = 8", u"строка 3: у класса TLabel нет свойства «Font.Size»"},
        // A value of the right type that the property refuses.
        {"TEdit", "TabOrder = -1", u"строка 3: порядок обхода не может быть отрицательным"},
        {"TForm1", "PixelsPerInch = 120", u"строка 2: поддерживается только PixelsPerInch = 96"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + c.property);
        TForm1 form(nullptr);
        EXPECT_EQ(RaisedMessage<EReadError>([&] {
                      ReadWindowDescription(form, TForm1::Published(),
                                            withProperty(c.className, c.property), "TEST");
                  }),
                  u"Описание окна TEST, " + UnicodeString(c.message));
    }
}

TEST(WindowDescription, EachValueReachesItsControlAsTheValueItNames) {
    // Mix-ups would show here: Edit1 takes the handler named after Edit2 and Button1 the one named
    // after Button2, the sets are written out of order, and what is set on Label1 and Button1 is
    // left unset or different on their neighbours.
    const std::string text = "TForm1 Form1 {\n"
                             "  Caption = \"Окно\"\n"
                             "  Left = 40\n" // where the window appears is the system's choice
                             "  Color = clWindowText\n"
                             "  TLabel Label1 {\n"
                             "    Left = 7\n"
                             "    Caption = \"abc\"\n"
                             "    AutoSize = false\n"
                             "    Font.Color = clWindow\n"
                             "    Font.Style = [fsStrikeOut, fsItalic]\n"
                             "  }\n"
                             "  TLabel Label2 {\n"
                             "    Font.Color = clBtnFace\n"
                             "  }\n"
                             "  TLabel Label3 { }\n"
                             "  TLabel Label4 { }\n"
                             "  TEdit Edit1 {\n"
                             "    Text = \"12\"\n"
                             "    NumbersOnly = true\n"
                             "    TabOrder = 4\n"
                             "    OnKeyPress = Edit2KeyPress\n"
                             "    Touch.ParentTabletOptions = false\n"
                             "    Touch.TabletOptions = [toTouchUIForceOff, toFlicks]\n"
                             "  }\n"
                             "  TEdit Edit2 { }\n"
                             "  TButton Button1 {\n"
                             "    Height = 30\n"
                             "    OnClick = Button2Click\n"
                             "  }\n"
                             "  TButton Button2 { }\n"
                             "}\n";
    TForm1 form(nullptr);
    ReadWindowDescription(form, TForm1::Published(), text, "TEST");

    EXPECT_EQ(form.GetText(), UnicodeString(u"Окно"));
    // The description says 40, but the form accepts and ignores its own Left.
    EXPECT_EQ(form.Left(), 0);
    EXPECT_EQ(form.Color, TColor::clWindowText);

    EXPECT_EQ(form.Label1->Left(), 7);
    EXPECT_EQ(form.Label1->GetText(), UnicodeString(u"abc"));
    EXPECT_FALSE(form.Label1->AutoSize());
    EXPECT_EQ(form.Label1->Font().Color, TColor::clWindow);
    // Written as strike-out then italic and compared the other way round: a set has no order.
    EXPECT_EQ(form.Label1->Font().Style, TFontStyles({fsItalic, fsStrikeOut}));
    EXPECT_EQ(form.Label2->Font().Color, TColor::clBtnFace);
    EXPECT_EQ(form.Label2->Font().Style, TFontStyles()) << "set on one control only";

    EXPECT_EQ(form.Edit1->GetText(), UnicodeString(u"12"));
    EXPECT_TRUE(form.Edit1->NumbersOnly);
    EXPECT_EQ(form.Edit1->TabOrder(), 4);
    // Shows that a handler is bound, without telling which one.
    EXPECT_TRUE(form.Edit1->OnKeyPress);
    EXPECT_FALSE(form.Edit1->Touch.ParentTabletOptions);
    EXPECT_EQ(form.Edit1->Touch.TabletOptions, TTabletOptions({toFlicks, toTouchUIForceOff}));

    EXPECT_EQ(form.Button1->Height(), 30);
    EXPECT_TRUE(form.Button1->OnClick);
    // Button2Click was given to Button1, and a handler's name does not bind it to the button it
    // resembles.
    EXPECT_FALSE(form.Button2->OnClick);
}

// The name a description writes for a value of an enumeration, or for a set of them.
template <class E> std::string nameOf(E value) {
    for (const auto& named : ValueNames<E>::values) {
        if (named.value == value) {
            return named.name;
        }
    }
    return "?";
}
template <class E> std::string nameOf(TSet<E> members) {
    std::string names;
    for (const auto& named : ValueNames<E>::values) {
        if (members.Contains(named.value)) {
            names += (names.empty() ? "" : ", ") + std::string(named.name);
        }
    }
    return "[" + names + "]";
}

std::string text(const UnicodeString& value) {
    return value.ToUtf8();
}

std::string truth(bool on) {
    return on ? "true" : "false";
}

std::string bound(bool handler) {
    return handler ? "bound" : "none";
}

// Each value is one the form or the control does not have without it, so that a setter doing
// nothing is seen. Left and Top of the form are left to the system (above); PixelsPerInch and
// Font.Charset take one value only.
TEST(WindowDescription, EachPropertySetsAValueOtherThanTheOneItStartsWith) {
    struct Setting {
        const char* className;
        const char* property;
        std::string expected;
        std::string (*read)(const TForm1&);
    };
    const Setting cases[] = {
        {"TForm1", "TextHeight = 20", "20",
         [](const TForm1& f) { return std::to_string(f.TextHeight); }},
        {"TForm1", "OldCreateOrder = true", "true",
         [](const TForm1& f) { return truth(f.OldCreateOrder); }},
        {"TForm1", "ClientWidth = 390", "390",
         [](const TForm1& f) { return std::to_string(f.ClientWidth()); }},
        {"TForm1", "ClientHeight = 344", "344",
         [](const TForm1& f) { return std::to_string(f.ClientHeight()); }},
        {"TForm1", "Color = clWindow", "clWindow", [](const TForm1& f) { return nameOf(f.Color); }},
        {"TForm1", "Font.Name = \"Arial\"", "Arial",
         [](const TForm1& f) { return text(f.Font().Name); }},
        {"TForm1", "Font.Height = -16", "-16",
         [](const TForm1& f) { return std::to_string(f.Font().Height); }},
        {"TForm1", "Font.Color = clWindow", "clWindow",
         [](const TForm1& f) { return nameOf(f.Font().Color); }},
        {"TForm1", "Font.Style = [fsBold]", "[fsBold]",
         [](const TForm1& f) { return nameOf(f.Font().Style); }},
        {"TEdit", "Left = 208", "208",
         [](const TForm1& f) { return std::to_string(f.Edit1->Left()); }},
        {"TEdit", "Top = 93", "93", [](const TForm1& f) { return std::to_string(f.Edit1->Top()); }},
        {"TEdit", "Width = 161", "161",
         [](const TForm1& f) { return std::to_string(f.Edit1->Width()); }},
        {"TEdit", "Height = 21", "21",
         [](const TForm1& f) { return std::to_string(f.Edit1->Height()); }},
        {"TEdit", "Font.Name = \"Arial\"", "Arial",
         [](const TForm1& f) { return text(f.Edit1->Font().Name); }},
        {"TEdit", "Font.Height = -16", "-16",
         [](const TForm1& f) { return std::to_string(f.Edit1->Font().Height); }},
        {"TEdit", "Text = \"12\"", "12", [](const TForm1& f) { return text(f.Edit1->GetText()); }},
        {"TEdit", "NumbersOnly = true", "true",
         [](const TForm1& f) { return truth(f.Edit1->NumbersOnly); }},
        {"TEdit", "TabOrder = 3", "3",
         [](const TForm1& f) { return std::to_string(f.Edit1->TabOrder()); }},
        {"TEdit", "Touch.ParentTabletOptions = false", "false",
         [](const TForm1& f) { return truth(f.Edit1->Touch.ParentTabletOptions); }},
        {"TEdit", "Touch.TabletOptions = [toFlicks]", "[toFlicks]",
         [](const TForm1& f) { return nameOf(f.Edit1->Touch.TabletOptions); }},
        {"TEdit", "OnKeyPress = Edit1KeyPress", "bound",
         [](const TForm1& f) { return bound(bool(f.Edit1->OnKeyPress)); }},
        {"TLabel", "Caption = \"abc\"", "abc",
         [](const TForm1& f) { return text(f.Label1->GetText()); }},
        {"TLabel", "AutoSize = false", "false",
         [](const TForm1& f) { return truth(f.Label1->AutoSize()); }},
        {"TLabel", "Font.Color = clBtnFace", "clBtnFace",
         [](const TForm1& f) { return nameOf(f.Label1->Font().Color); }},
        {"TButton", "Caption = \"Сброс\"", "Сброс",
         [](const TForm1& f) { return text(f.Button1->GetText()); }},
        {"TButton", "OnClick = Button1Click", "bound",
         [](const TForm1& f) { return bound(bool(f.Button1->OnClick)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + c.property);
        TForm1 without(nullptr);
        ReadWindowDescription(without, TForm1::Published(), withProperty(c.className, ""), "TEST");
        ASSERT_NE(c.read(without), c.expected) << "a value the form or control starts with";
        TForm1 form(nullptr);
        ReadWindowDescription(form, TForm1::Published(), withProperty(c.className, c.property),
                              "TEST");
        EXPECT_EQ(c.read(form), c.expected);
    }
}

// Integers are those of int: its least and greatest are read, one beyond either is refused.
TEST(WindowDescription, AnIntegerIsReadUpToTheBoundsOfIntAndNoFurther) {
    struct Bound {
        const char* written;
        std::optional<int> read; // nothing: refused
    };
    const Bound cases[] = {
        {"2147483647", INT_MAX},
        {"2147483648", std::nullopt},
        {"-2147483648", INT_MIN},
        {"-2147483649", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        TForm1 form(nullptr);
        const auto raised = RaisedMessage<EReadError>([&] {
            ReadWindowDescription(form, TForm1::Published(),
                                  withProperty("TButton", std::string("Left = ") + c.written),
                                  "TEST");
        });
        if (c.read) {
            EXPECT_EQ(raised, std::nullopt);
            EXPECT_EQ(form.Button1->Left(), *c.read);
        } else {
            EXPECT_EQ(
                raised,
                UnicodeString(u"Описание окна TEST, строка 3: число вне допустимого диапазона"));
        }
    }
}

// A caption's size follows from its text, its font and AutoSize together, in whatever order the
// description gives them: it is settled once all are read.
TEST(WindowDescription, ALabelsSizeFollowsFromAllItsPropertiesWhateverTheirOrder) {
    const std::string text = "TForm1 Form1 {\n"
                             "  Caption = \"x\"\n"
                             "  TLabel Label1 {\n"
                             "    Caption = \"Сумма (€)\"\n"
                             "    Width = 200\n"
                             "    Height = 40\n"
                             "  }\n"
                             "  TLabel Label2 {\n"
                             "    AutoSize = false\n"
                             "    Width = 200\n"
                             "    Height = 40\n"
                             "    Caption = \"Сумма (€)\"\n"
                             "  }\n"
                             "  TLabel Label3 { }\n"
                             "  TLabel Label4 {\n"
                             "    Left = 48\n"
                             "    Width = 321\n"
                             "    Height = 57\n"
                             "    Caption = \"\"\n"
                             "    AutoSize = false\n"
                             "  }\n"
                             "  TEdit Edit1 { }\n"
                             "  TEdit Edit2 { }\n"
                             "  TButton Button1 { }\n"
                             "  TButton Button2 { }\n"
                             "}\n";
    TForm1 form(nullptr);
    ReadWindowDescription(form, TForm1::Published(), text, "TEST");
    const Bounds fitted = form.Label1->Peer().TextSize();
    EXPECT_EQ(form.Label1->Width(), fitted.width) << "a size given before Loaded gives way";
    EXPECT_EQ(form.Label1->Height(), fitted.height);
    EXPECT_EQ(form.Label2->Width(), 200);
    EXPECT_EQ(form.Label2->Height(), 40);
    EXPECT_EQ(form.Label4->Left(), 48);
    EXPECT_EQ(form.Label4->Width(), 321) << "AutoSize = false after the caption keeps the box";
    EXPECT_EQ(form.Label4->Height(), 57);

    form.Label1->SetText(u"Другая, более длинная подпись");
    EXPECT_EQ(form.Label1->Width(), form.Label1->Peer().TextSize().width)
        << "once loaded, each new text sizes it again";
}

} // namespace
