#pragma once

#include "rtl/Exception.h"

// A window description or a resource could not be read or applied.
class EReadError : public Exception {
public:
    using Exception::Exception;
};
