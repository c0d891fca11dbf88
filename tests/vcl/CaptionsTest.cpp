#include "Headless.h"

#include "vcl/StdCtrls.h"

#include <memory>
#include <vector>

namespace {

using headless::ElementOf;

// Each label names, for assistive technology, the edit it stands left of on the same row: the
// nearest one of a row's labels, and only a label that shares some of the edit's height.
struct Layout {
    const char* name;
    std::vector<Bounds> labels;
    std::vector<Bounds> edits;
    std::vector<int> names; // for each label, the edit it names; -1 for none
};

TEST_F(HeadlessTest, EachEditIsNamedByTheNearestLabelToItsLeftOnItsRow) {
    const Layout layouts[] = {
        {"one label, one edit", {{10, 12, 40, 13}}, {{100, 10, 80, 20}}, {0}},
        {"the nearer of two labels",
         {{10, 12, 40, 13}, {55, 12, 40, 13}},
         {{100, 10, 80, 20}},
         {-1, 0}},
        {"the nearer of two labels, given first",
         {{55, 12, 40, 13}, {10, 12, 40, 13}},
         {{100, 10, 80, 20}},
         {0, -1}},
        {"a label that ends where the edit begins", {{60, 12, 40, 13}}, {{100, 10, 80, 20}}, {0}},
        {"a label reaching into the edit", {{70, 12, 40, 13}}, {{100, 10, 80, 20}}, {-1}},
        {"a label to the right", {{190, 12, 40, 13}}, {{100, 10, 80, 20}}, {-1}},
        {"a label whose top is the edit's bottom", {{10, 30, 40, 13}}, {{100, 10, 80, 20}}, {-1}},
        {"a label one pixel higher", {{10, 29, 40, 13}}, {{100, 10, 80, 20}}, {0}},
        {"a label whose bottom is the edit's top", {{10, 0, 40, 10}}, {{100, 10, 80, 20}}, {-1}},
        {"a label one pixel lower", {{10, 1, 40, 10}}, {{100, 10, 80, 20}}, {0}},
        {"two rows, each its own",
         {{10, 52, 40, 13}, {10, 12, 40, 13}},
         {{100, 10, 80, 20}, {100, 50, 80, 20}},
         {1, 0}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        TForm form(nullptr);
        std::vector<TLabel*> labels;
        for (const Bounds& at : layout.labels) {
            auto* label = new TLabel(&form);
            label->SetParent(&form);
            label->SetAutoSize(false); // keeps the box the layout gives it
            label->SetText(u"Подпись");
            label->SetBounds(at.left, at.top, at.width, at.height);
            labels.push_back(label);
        }
        std::vector<TEdit*> edits;
        for (const Bounds& at : layout.edits) {
            auto* edit = new TEdit(&form);
            edit->SetParent(&form);
            edit->SetBounds(at.left, at.top, at.width, at.height);
            edits.push_back(edit);
        }
        form.Show();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const headless::Element* named =
                layout.names[i] < 0 ? nullptr : &ElementOf(*edits[layout.names[i]]);
            EXPECT_EQ(ElementOf(*labels[i]).captionOf, named) << "label " << i;
        }
    }
}

} // namespace
