#pragma once

#include "vcl/Forms.h"
#include "vcl/Published.h"

// A form class whose description is not in the program.
class TMissingForm : public TForm {
public:
    using TForm::TForm;
    static const TPublished& Published() {
        static const TPublished published{"TMissingForm", {}, {}};
        return published;
    }
};
