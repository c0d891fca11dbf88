/*
 * Compares the window as built with fixed expectations: its properties, the place and text of
 * every control, and the tab order. Most checks look at both sides, the VCL-style control and the
 * Qt widget behind it, reached through widgetOf or labelOf. Controls with a set size are compared
 * exactly, while captions that size themselves depend on font metrics and are compared with a
 * tolerance or with Qt's own size hint.
 */
#include "WindowFixture.h"

namespace {

using LayoutTest = WindowFixture;

TEST_F(LayoutTest, WindowPropertiesFromTheDescription) {
    EXPECT_EQ(Form1->Name(), UnicodeString(u"Form1"));
    EXPECT_EQ(Form1->GetText(), UnicodeString(u"Конвертер"));
    EXPECT_EQ(Form1->ClientWidth(), 390);
    EXPECT_EQ(Form1->ClientHeight(), 344);
    EXPECT_EQ(Form1->Font().Name, UnicodeString(u"Tahoma"));
    // A negative VCL height is the character height without internal leading, so -11 corresponds
    // to the pixel size of 11 checked on the widget.
    EXPECT_EQ(Form1->Font().Height, -11);
    EXPECT_EQ(widgetOf(Form1)->font().pixelSize(), 11);
    EXPECT_EQ(Form1->TextHeight, 13);
    EXPECT_FALSE(Form1->OldCreateOrder);
    EXPECT_EQ(Form1->Color, TColor::clBtnFace);
    EXPECT_EQ(Form1, Application->MainForm());
}

struct Placed {
    TControl* control;
    const char* name;
    const char* qtClass;
    // Left, top, width and height in logical pixels, relative to the parent widget, as geometry()
    // reports them.
    QRect bounds;
    const char16_t* text;
};

TEST_F(LayoutTest, EveryControlInPlace) {
    // Label1 to Label3 are left to the caption test, since their size follows the font.
    const Placed controls[] = {
        {Form1->Label4, "Label4", "QLabel", {48, 184, 321, 57}, u""},
        {Form1->Edit1, "Edit1", "QLineEdit", {208, 93, 161, 21}, u""},
        {Form1->Edit2, "Edit2", "QLineEdit", {208, 133, 121, 21}, u""},
        {Form1->Button1, "Button1", "QPushButton", {48, 272, 75, 25}, u"Пересчет"},
        {Form1->Button2, "Button2", "QPushButton", {294, 272, 75, 25}, u"Завершить"},
    };
    for (const auto& c : controls) {
        // Stops the test here, because the following lines dereference the control.
        ASSERT_NE(c.control, nullptr) << c.name;
        EXPECT_EQ(c.control->Name().ToUtf8(), c.name);
        EXPECT_EQ(c.control->Owner(), Form1) << c.name;
        EXPECT_TRUE(widgetOf(c.control)->inherits(c.qtClass)) << c.name;
        EXPECT_EQ(widgetOf(c.control)->geometry(), c.bounds) << c.name;
        EXPECT_EQ(c.control->GetText(), UnicodeString(c.text)) << c.name;
        EXPECT_TRUE(widgetOf(c.control)->isVisible()) << c.name;
    }
    // The five controls in the table and the three captions.
    EXPECT_EQ(Form1->Components().size(), 8u);
    EXPECT_TRUE(Form1->Edit1->NumbersOnly);
    EXPECT_TRUE(Form1->Edit2->NumbersOnly);
    for (const TEdit* edit : {Form1->Edit1, Form1->Edit2}) {
        EXPECT_FALSE(edit->Touch.ParentTabletOptions);
        EXPECT_EQ(edit->Touch.TabletOptions, TTabletOptions{toPressAndHold});
    }
}

TEST_F(LayoutTest, CaptionLabelsTakeTheSizeOfTheirTextAndFitTheWindow) {
    struct Caption {
        TLabel* label;
        const char16_t* text;
        // The expected width in logical pixels. The allowed difference is a tenth of it, in whole
        // pixels, plus 2: 34 for 322, 6 for 43 and 8 for 63.
        int tableWidth;
    };
    const Caption captions[] = {
        {Form1->Label1, u"Введите цену в долларах, курс и щелкните по кнопке персчет", 322},
        {Form1->Label2, u"Цена ($)", 43},
        {Form1->Label3, u"Курс (руб/$)", 63},
    };
    for (const auto& c : captions) {
        QLabel* label = labelOf(c.label);
        EXPECT_EQ(c.label->GetText(), UnicodeString(c.text));
        // All three captions share the left edge 48; only the top differs.
        EXPECT_EQ(label->pos(), QPoint(48, c.label == Form1->Label1   ? 32
                                           : c.label == Form1->Label2 ? 96
                                                                      : 136));
        EXPECT_NEAR(label->width(), label->fontMetrics().horizontalAdvance(label->text()), 1)
            << label->text().toStdString();
        // The substitute font is metric-compatible: within a few pixels of the original's widths.
        EXPECT_NEAR(label->width(), c.tableWidth, c.tableWidth / 10 + 2)
            << label->text().toStdString();
        // QRect::right() is left + width - 1, so a first caption 322 wide ends at 369, inside the
        // 390 of the client area.
        EXPECT_LE(label->geometry().right(), Form1->ClientWidth()) << label->text().toStdString();
        EXPECT_TRUE(c.label->AutoSize());
    }
    EXPECT_FALSE(Form1->Label4->AutoSize());
}

// A caption sizes itself to its text in one layout of it: the size the toolkit's own hint gives,
// whatever the text, on a caption of its own (Label1) and on a field's caption (Label2), where an
// ampersand marks the field's shortcut.
TEST_F(LayoutTest, AnAutoSizedCaptionTakesTheSizeTheToolkitGivesItsText) {
    const char16_t* const wider = u"Введите цену в долларах, курс и щелкните по кнопке персчет, "
                                  u"и ещё раз то же самое, чтобы строка была длиннее окна";
    // Covers texts whose size is easy to get wrong: none at all, a lone blank, markup that must be
    // measured as typed, a doubled ampersand, a tab, a line break, and digits outside the basic
    // plane that take two UTF-16 units each.
    const char16_t* const texts[] = {
        u"Курс (руб/$)", u"",          u" ",           u"<b>100</b>$ = <i>7300</i> руб.", u"&Цена",
        u"A && B",       u"Цена\t($)", u"две\nстроки", u"\U0001D7D9\U0001D7DA",           wider};
    for (TLabel* caption : {Form1->Label1, Form1->Label2}) {
        QLabel* label = labelOf(caption);
        for (const char16_t* text : texts) {
            // The same caption takes the texts in turn, so it has to shrink as well as grow, and
            // its corner must stay put each time.
            caption->SetText(text);
            EXPECT_EQ(label->size(), label->sizeHint())
                << caption->Name().ToUtf8() << ": " << label->text().toStdString();
            EXPECT_EQ(label->pos(), QPoint(48, caption == Form1->Label1 ? 32 : 96));
        }
    }
}

TEST_F(LayoutTest, ResultLineKeepsItsBoxAndCutsALongLine) {
    const UnicodeString longLine =
        u"1.234568E+08$ = 1.234568E+08 руб. 1.234568E+08$ = 1.234568E+08 руб.";
    Form1->Label4->SetText(longLine);
    QLabel* label = labelOf(Form1->Label4);
    EXPECT_EQ(label->geometry(), QRect(48, 184, 321, 57));
    EXPECT_FALSE(label->wordWrap());
    // Shows that the text really is wider than the box; otherwise the unchanged geometry above
    // would prove nothing about long lines.
    EXPECT_GT(label->fontMetrics().horizontalAdvance(label->text()), 321);
}

TEST_F(LayoutTest, LabelsShowPlainTextNeverMarkup) {
    Form1->Label4->SetText(u"<b>100</b>$ = <i>7300</i> руб.");
    EXPECT_EQ(labelOf(Form1->Label4)->textFormat(), Qt::PlainText);
    // The tags come back as ordinary characters, neither interpreted nor stripped.
    EXPECT_EQ(labelOf(Form1->Label4)->text(), QStringLiteral("<b>100</b>$ = <i>7300</i> руб."));
    EXPECT_EQ(labelOf(Form1->Label1)->textFormat(), Qt::PlainText);
}

TEST_F(LayoutTest, FocusStartsInThePriceFieldAndTabFollowsTheTabOrder) {
    EXPECT_EQ(focused(), Form1->Edit1);
    // The starting control comes last in both lists, so each loop goes full circle and also checks
    // the wrap from one end to the other; the second loop relies on the first having returned to
    // Edit1.
    const TControl* forward[] = {Form1->Edit2, Form1->Button1, Form1->Button2, Form1->Edit1};
    for (const TControl* expected : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focused(), expected);
    }
    const TControl* backward[] = {Form1->Button2, Form1->Button1, Form1->Edit2, Form1->Edit1};
    for (const TControl* expected : backward) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), expected);
    }
    // The two ends of the order: four controls take the focus, numbered from 0 to 3.
    EXPECT_EQ(Form1->Edit1->TabOrder(), 0);
    EXPECT_EQ(Form1->Button2->TabOrder(), 3);
}

} // namespace
