// oracle_lines TABLE OUTPUT: writes to OUTPUT, for each line of TABLE, what this build makes of it:
// for a separator, a price and a rate (separated by tabs) the result line of the conversion command
// or its error; for a separator and one text, the 64-bit value the text reads as. tests/oracle
// compares them with exact arithmetic. Texts are written with \uXXXX for anything but printable
// ASCII and \\ for a backslash. In an error message the quoted text reads <price>, <rate> or
// <text>, so that the check needs no knowledge of how messages quote.
#include "converter/ConversionCommand.h"
#include "rtl/Exception.h"
#include "rtl/FormatSettings.h"
#include "rtl/QuotedValue.h"
#include "rtl/StrToFloat.h"

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

std::u16string unescaped(const std::string& field) {
    std::u16string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == 'u' &&
            i + 5 < field.size()) {
            out += static_cast<char16_t>(std::stoul(field.substr(i + 2, 4), nullptr, 16));
            i += 5;
        } else if (field[i] == '\\' && i + 1 < field.size()) {
            out += static_cast<char16_t>(static_cast<unsigned char>(field[++i]));
        } else {
            out += static_cast<char16_t>(static_cast<unsigned char>(field[i]));
        }
    }
    return out;
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == '\t') {
            out.emplace_back();
        } else if (c != '\r') {
            out.back() += c;
        }
    }
    return out;
}

class TableView : public ConverterView {
public:
    UnicodeString price;
    UnicodeString rate;
    std::string line;

    UnicodeString PriceText() override { return price; }
    UnicodeString RateText() override { return rate; }
    void ShowInformation(const UnicodeString& message) override {
        line = "message: " + message.ToUtf8();
    }
    void Focus(Field) override {}
    void SetResultLine(const UnicodeString& result) override { line = result.ToUtf8(); }
};

struct Quoted {
    const UnicodeString& text;
    const char16_t* name;
};

// The message with each quoted text put back as its name.
std::string named(const Exception& error, std::initializer_list<Quoted> texts) {
    std::u16string message = error.Message.Units();
    for (const Quoted& quoted : texts) {
        const std::u16string shown = u"«" + QuotedValue(quoted.text).Units() + u"»";
        const auto at = message.find(shown);
        if (at != std::u16string::npos) {
            message.replace(at, shown.size(), u"«<" + std::u16string(quoted.name) + u">»");
        }
    }
    return UnicodeString(message).ToUtf8();
}

std::string conversionLine(const UnicodeString& price, const UnicodeString& rate) {
    TableView view;
    view.price = price;
    view.rate = rate;
    try {
        RunConversion(view);
    } catch (const EConvertError& error) {
        return "EConvertError: " + named(error, {{price, u"price"}, {rate, u"rate"}});
    } catch (const EOverflow& error) {
        return "EOverflow: " + named(error, {});
    }
    return view.line;
}

std::string valueLine(const UnicodeString& text) {
    try {
        const Extended value = StrToFloat(text);
        const char sign = value.IsNegative() ? '-' : '+';
        if (value.IsZero()) {
            return std::string(1, sign) + "0";
        }
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%c0x%016llxp%d", sign,
                      static_cast<unsigned long long>(value.Significand()), value.Exponent());
        return buffer;
    } catch (const EConvertError& error) {
        return "EConvertError: " + named(error, {{text, u"text"}});
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: oracle_lines TABLE OUTPUT\n");
        return 2;
    }
    // Files rather than pipes: a Windows build runs under Wine, whose helper gives it no input.
    std::ifstream table(argv[1], std::ios::binary);
    std::ofstream output(argv[2], std::ios::binary);
    std::string line;
    while (std::getline(table, line)) {
        const std::vector<std::string> row = fields(line);
        FormatSettings.DecimalSeparator = unescaped(row[0]).at(0);
        if (row.size() == 3) {
            output << conversionLine(unescaped(row[1]), unescaped(row[2])) << '\n';
        } else {
            output << valueLine(unescaped(row.at(1))) << '\n';
        }
    }
    output.close();
    return table.eof() && output ? 0 : 1;
}
