#include "SingleArithmetic.h"

#include "Exception.h"

#include <cmath>

namespace {

float checked(float result) {
    if (std::isinf(result)) {
        throw EOverflow(u"Число вне допустимого диапазона");
    }
    return result;
}

} // namespace

float ToSingle(Extended value) {
    return checked(static_cast<float>(value));
}

float SingleProduct(float a, float b) {
    // 24 + 24 significant bits fit in a double's 53, so this product is exact and the cast below
    // is the only rounding.
    return checked(static_cast<float>(static_cast<double>(a) * static_cast<double>(b)));
}
