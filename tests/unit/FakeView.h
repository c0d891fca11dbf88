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

    UnicodeString PriceText() override {
        log.push_back("read price");
        return price;
    }
    UnicodeString RateText() override {
        log.push_back("read rate");
        return rate;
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
