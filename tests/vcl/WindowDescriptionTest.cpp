#include "converter/Unit1.h"
#include "tests/unit/Raised.h"
#include "vcl/ReadError.h"
#include "vcl/description/FormReader.h"

#include <gtest/gtest.h>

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
        TForm1 form(nullptr);
        EXPECT_EQ(RaisedMessage<EReadError>(
                      [&] { ReadWindowDescription(form, TForm1::Published(), c.text, "TEST"); }),
                  UnicodeString(c.message));
    }
}

} // namespace
