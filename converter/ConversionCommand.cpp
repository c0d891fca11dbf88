#include "ConversionCommand.h"

#include "rtl/FloatToStrF.h"
#include "rtl/SingleArithmetic.h"
#include "rtl/StrToFloat.h"

namespace {

constexpr int shownPrecision = 7;
constexpr int shownExponentDigits = 2;

UnicodeString shown(float value) {
    return FloatToStrF(value, ffGeneral, shownPrecision, shownExponentDigits);
}

} // namespace

void RunConversion(ConverterView& view) {
    // Each field is read where it is needed, never kept from one step to the next: the message
    // box below runs a message loop, during which the fields may change.
    if (view.PriceText().Length() == 0 || view.RateText().Length() == 0) {
        view.ShowInformation(u"Надо ввести цену и курс");
        view.Focus(view.PriceText().Length() == 0 ? ConverterView::Field::Price
                                                  : ConverterView::Field::Rate);
        return;
    }
    const float price = ToSingle(StrToFloat(view.PriceText()));
    const float rate = ToSingle(StrToFloat(view.RateText()));
    const float amount = SingleProduct(price, rate);
    view.SetResultLine(shown(price) + u"$ = " + shown(amount) + u" руб.");
}
