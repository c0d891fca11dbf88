#pragma once

#include "converter/ConverterView.h"

#include <functional>
#include <string>
#include <vector>

// Records every operation the conversion command performs on the window, in order.
class FakeView : public ConverterView {
public:
    UnicodeString price;
    UnicodeString rate;
    UnicodeString result = u"previous line";
    std::vector<std::string> log;
    // Runs while the message is shown, as a user could edit the fields then.
    std::function<void()> whileMessageShown = [] {};
    // Runs after each read of a field, so that the next read can find another text.
    std::function<void(Field)> afterRead = [](Field) {};

    UnicodeString PriceText() override {
        log.push_back("read price");
        const UnicodeString text = price;
        afterRead(Field::Price);
        return text;
    }
    UnicodeString RateText() override {
        log.push_back("read rate");
        const UnicodeString text = rate;
        afterRead(Field::Rate);
        return text;
    }
    void ShowInformation(const UnicodeString& message) override {
        log.push_back("message " + message.ToUtf8());
        whileMessageShown();
    }
    void Focus(Field field) override {
        log.push_back(field == Field::Price ? "focus price" : "focus rate");
    }
    void SetResultLine(const UnicodeString& line) override {
        log.push_back("result " + line.ToUtf8());
        result = line;
    }
};
