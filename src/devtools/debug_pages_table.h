#pragma once
// Labels of the debug model pages: the accessory slots and the material colour classes.
#include <cstdint>

struct AttachmentSlotLabelRow {
    std::int32_t slot;
    const char* label;
};
inline constexpr int kAttachmentSlotLabelRows = 6;
extern const AttachmentSlotLabelRow kAttachmentSlotLabels[kAttachmentSlotLabelRows];

struct MaterialClassNameRow {
    std::int32_t colourClass;
    const char* name;
};
inline constexpr int kMaterialClassNameRows = 11;
extern const MaterialClassNameRow kMaterialClassNames[kMaterialClassNameRows];
