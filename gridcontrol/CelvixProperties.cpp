#include "gridcontrol/CelvixProperties.h"

namespace CelvixLib {

namespace {

using K = PersistedProperty::Kind;

// The font default is the control's default font object ("times new roman", 9).
constexpr PersistedProperty kProperties[] = {
    {"jvk_AutoSize", "jvk_AutoSize", "jvk_autoSize", K::Bool, 1, ""},
    {"jvk_NavegacaoAutomatica", "jvk_NavegacaoAutomatica", "jvk_NavegacaoAutomatica", K::Bool, 0,
     ""},
    {"jvk_NavegacaoAutomatica_Key", "jvk_NavegacaoAutomatica_Key", "jvk_NavegacaoAutomatica_Key",
     K::Text, 0, ""},
    {"jvk_EditColor", "jvk_EditColor", "jvk_EditColor", K::Text, 0, ""},
    {"jvk_AutoEditMode", "jvk_AutoEditMode", "jvk_AutoEditMode", K::Bool, 1, ""},
    {"jvk_ZoomRowHeight", "jvk_ZoomRowHeight", "jvk_ZoomRowHeight", K::Int32, 200, ""},
    {"jvk_ZoomColWidth", "jvk_ZoomColWidth", "jvk_ZoomColWidth", K::Int32, 200, ""},
    {"jvk_ZoomFontSize", "jvk_ZoomFontSize", "jvk_ZoomFontSize", K::Int32, 3, ""},
    {"jvk_FixedRowHeight", "jvk_FixedRowHeight", "jvk_FixedRowHeight", K::Text, 0, ""},
    {"jvk_Font", "jvk_Font", "jvk_Font", K::Font, 0, ""},
    {"jvk_txtAutoSize", "jvk_txtAutoSize", "jvk_txtAutoSize", K::Bool, 0, ""},
    {"jvk_txtAlign", "jvk_txtAlign", "jvk_txtAlign", K::Int16, 0, ""},
    {"jvk_cboAlign", "jvk_cboAlign", "jvk_cboAlign", K::Int16, 3, ""},
};

} // namespace

std::span<const PersistedProperty> persistedProperties() {
    return kProperties;
}

} // namespace CelvixLib
