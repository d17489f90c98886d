// Labels of the debug model pages.
#include "devtools/debug_pages_table.h"

// Labels for the tuning pages: slot rows are read by index and must stay in slot order, while
// class rows are searched by number.
const AttachmentSlotLabelRow kAttachmentSlotLabels[kAttachmentSlotLabelRows] = {
    {0, "帽"},
    {1, "服"},
    {2, "腕"},
    {3, "飾"},
    {4, "パ"},
    {5, "斧"},
};

// Gaps are allowed, as at 9.
const MaterialClassNameRow kMaterialClassNames[kMaterialClassNameRows] = {
    {1, "肌"},
    {2, "髪特"},
    {3, "霊刀"},
    {4, "もみ"},
    {5, "ふんどし"},
    {6, "靴"},
    {7, "服a"},
    {8, "服b"},
    {10, "発光系"},
    {11, "千早"},
    {12, "頬"},
};
