#include "WindowFixture.h"

#include "ExpectedLines.h"
#include "vcl/backends/qt/QtFont.h"
#include "vcl/backends/qt/QtString.h"
#include "vcl/description/FormReader.h"

#include <memory>
#include <vector>

namespace {

// The widgets of the shown window against what the program's reader makes of the window's
// description: a change of the description needs no change here.
class LayoutTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Read again, never shown: the sizes the description gives, before any caption is
        // measured.
        described = std::make_unique<TForm1>(nullptr);
        LoadForm(*described, TForm1::Published());
    }
    void TearDown() override {
        described.reset();
        WindowFixture::TearDown();
    }

    // The control of form with the name of control, which is on the other form.
    static const TControl* namedOn(const TForm& form, const TControl* control) {
        for (const TControl* other : form.Controls()) {
            if (other->Name() == control->Name()) {
                return other;
            }
        }
        ADD_FAILURE() << "no " << control->Name().ToUtf8() << " on " << form.Name().ToUtf8();
        return control;
    }
    const TControl* describedAs(const TControl* control) const {
        return namedOn(*described, control);
    }

    static QRect boundsOf(const TControl* control) {
        return {control->Left(), control->Top(), control->Width(), control->Height()};
    }

    static QString shownText(const QWidget* widget) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            return label->text();
        }
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            return edit->text();
        }
        return qobject_cast<const QPushButton*>(widget)->text();
    }

    std::unique_ptr<TForm1> described;
};

TEST_F(LayoutTest, WindowPropertiesFromTheDescription) {
    EXPECT_EQ(Form1->Name(), UnicodeString(u"Form1"));
    QWidget* window = widgetOf(Form1);
    EXPECT_EQ(FromQString(window->windowTitle()), described->GetText());
    EXPECT_EQ(window->size(), QSize(described->ClientWidth(), described->ClientHeight()));
    EXPECT_EQ(window->font(), ToQFont(described->Font()));
    EXPECT_EQ(window->font().pixelSize(), -described->Font().Height);
    EXPECT_EQ(Form1, Application->MainForm());
}

TEST_F(LayoutTest, EveryControlInPlace) {
    struct Kind {
        TControl* control;
        const char* qtClass;
    };
    const Kind kinds[] = {
        {Form1->Label1, "QLabel"},       {Form1->Label2, "QLabel"},
        {Form1->Label3, "QLabel"},       {Form1->Label4, "QLabel"},
        {Form1->Edit1, "QLineEdit"},     {Form1->Edit2, "QLineEdit"},
        {Form1->Button1, "QPushButton"}, {Form1->Button2, "QPushButton"},
    };
    for (const auto& c : kinds) {
        ASSERT_NE(c.control, nullptr);
        const std::string name = c.control->Name().ToUtf8();
        const QWidget* widget = widgetOf(c.control);
        EXPECT_EQ(c.control->Owner(), Form1) << name;
        EXPECT_TRUE(widget->inherits(c.qtClass)) << name;
        EXPECT_EQ(widget->geometry(), boundsOf(c.control)) << name;
        EXPECT_EQ(FromQString(shownText(widget)), describedAs(c.control)->GetText()) << name;
        EXPECT_TRUE(widget->isVisible()) << name;
    }
    EXPECT_EQ(Form1->Components().size(), described->Components().size());
    EXPECT_EQ(Form1->Components().size(), std::size(kinds));
}

// An auto-sized caption takes the size of its text where the description puts it; every other
// control keeps the box the description gives it.
TEST_F(LayoutTest, CaptionLabelsTakeTheSizeOfTheirTextAndOtherControlsTheirBox) {
    for (const TControl* control : Form1->Controls()) {
        const std::string name = control->Name().ToUtf8();
        const TControl* description = describedAs(control);
        const QWidget* widget = widgetOf(control);
        const auto* caption = dynamic_cast<const TLabel*>(control);
        if (caption == nullptr || !caption->AutoSize()) {
            EXPECT_EQ(widget->geometry(), boundsOf(description)) << name;
            continue;
        }
        const QLabel* label = labelOf(caption);
        EXPECT_EQ(label->pos(), QPoint(description->Left(), description->Top())) << name;
        // Its box holds the whole line: the text's advance, and the pixel or two its layout rounds
        // up to.
        const int advance = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_GE(label->width(), advance) << name;
        EXPECT_LE(label->width(), advance + 3) << name;
        // The substitute font is metric-compatible: within a few pixels of the original's widths.
        EXPECT_NEAR(label->width(), description->Width(), description->Width() / 10 + 2) << name;
        EXPECT_LE(label->geometry().right(), Form1->ClientWidth()) << name;
    }
    for (const TLabel* caption : {Form1->Label1, Form1->Label2, Form1->Label3}) {
        EXPECT_TRUE(caption->AutoSize()) << caption->Name().ToUtf8();
    }
    EXPECT_FALSE(Form1->Label4->AutoSize()) << "the result line keeps its box";
}

// A caption sizes itself to its text in one layout of it: the size the toolkit's own hint gives,
// whatever the text, on a caption of its own (Label1) and on a field's caption (Label2), where an
// ampersand marks the field's shortcut.
TEST_F(LayoutTest, AnAutoSizedCaptionTakesTheSizeTheToolkitGivesItsText) {
    const UnicodeString wider = Form1->Label1->GetText() + u", " + Form1->Label1->GetText() +
                                u", чтобы строка была длиннее окна";
    const std::vector<UnicodeString> texts = {
        Form1->Label3->GetText(),
        u"",
        u" ",
        expected::Filled(expected::resultLine,
                         {{u"price", u"<b>100</b>"}, {u"amount", u"<i>7300</i>"}}),
        u"&Цена",
        u"A && B",
        u"Цена\t($)",
        u"две\nстроки",
        u"\U0001D7D9\U0001D7DA",
        wider};
    for (TLabel* caption : {Form1->Label1, Form1->Label2}) {
        QLabel* label = labelOf(caption);
        const TControl* description = describedAs(caption);
        for (const UnicodeString& text : texts) {
            caption->SetText(text);
            EXPECT_EQ(label->size(), label->sizeHint())
                << caption->Name().ToUtf8() << ": " << label->text().toStdString();
            EXPECT_EQ(label->pos(), QPoint(description->Left(), description->Top()));
        }
    }
}

TEST_F(LayoutTest, ResultLineKeepsItsBoxAndCutsALongLine) {
    const UnicodeString line = expected::ResultLine(u"1.234568E+08", u"1.234568E+08");
    Form1->Label4->SetText(line + u" " + line);
    QLabel* label = labelOf(Form1->Label4);
    EXPECT_EQ(label->geometry(), boundsOf(describedAs(Form1->Label4)));
    EXPECT_FALSE(label->wordWrap());
    EXPECT_GT(label->fontMetrics().horizontalAdvance(label->text()), label->width());
}

TEST_F(LayoutTest, LabelsShowPlainTextNeverMarkup) {
    const UnicodeString markup = expected::Filled(
        expected::resultLine, {{u"price", u"<b>100</b>"}, {u"amount", u"<i>7300</i>"}});
    Form1->Label4->SetText(markup);
    EXPECT_EQ(labelOf(Form1->Label4)->textFormat(), Qt::PlainText);
    EXPECT_EQ(labelOf(Form1->Label4)->text(), ToQString(markup));
    EXPECT_EQ(labelOf(Form1->Label1)->textFormat(), Qt::PlainText);
}

// The focus starts in the first control of the description's tab order, and Tab and Shift+Tab go
// round that order.
TEST_F(LayoutTest, FocusStartsInTheFirstControlAndTabFollowsTheTabOrder) {
    std::vector<const TControl*> order;
    for (const TWinControl* control : described->TabOrdered()) {
        order.push_back(namedOn(*Form1, control));
    }
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(focused(), order.front());
    for (std::size_t step = 1; step <= order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focused(), order[step % order.size()]) << "Tab " << step;
    }
    for (std::size_t step = 1; step <= order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), order[(order.size() - step) % order.size()]) << "Shift+Tab " << step;
    }
}

} // namespace
