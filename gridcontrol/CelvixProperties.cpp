/*
 * Supplies the table that drives loading and saving of the control's settings: each row ties a
 * property to its bag names, its value kind and its default. The first row reads "jvk_AutoSize"
 * and writes "jvk_autoSize"; as bags ignore case, both name one entry. The font row's 0 and empty
 * text are only fillers, since its default is an object.
 */
#include "gridcontrol/CelvixProperties.h"

namespace CelvixLib {

namespace {

using PK = PersistedProperty::Kind;

// The font default is the control's default font object ("times new roman", 9).
constexpr PersistedProperty kProperties[] = {
    {"jvk_AutoSize", "jvk_AutoSize", "jvk_autoSize", PK::Bool, 1, ""},
    {"jvk_NavegacaoAutomatica", "jvk_NavegacaoAutomatica", "jvk_NavegacaoAutomatica", PK::Bool, 0,
     ""},
    {"jvk_NavegacaoAutomatica_Key", "jvk_NavegacaoAutomatica_Key", "jvk_NavegacaoAutomatica_Key",
     PK::Text, 0, ""},
    {"jvk_EditColor", "jvk_EditColor", "jvk_EditColor", PK::Text, 0, ""},
    {"jvk_AutoEditMode", "jvk_AutoEditMode", "jvk_AutoEditMode", PK::Bool, 1, ""},
    {"jvk_ZoomRowHeight", "jvk_ZoomRowHeight", "jvk_ZoomRowHeight", PK::Int32, 200, ""},
    {"jvk_ZoomColWidth", "jvk_ZoomColWidth", "jvk_ZoomColWidth", PK::Int32, 200, ""},
    {"jvk_ZoomFontSize", "jvk_ZoomFontSize", "jvk_ZoomFontSize", PK::Int32, 3, ""},
    {"jvk_FixedRowHeight", "jvk_FixedRowHeight", "jvk_FixedRowHeight", PK::Text, 0, ""},
    {"jvk_Font", "jvk_Font", "jvk_Font", PK::Font, 0, ""},
    {"jvk_txtAutoSize", "jvk_txtAutoSize", "jvk_txtAutoSize", PK::Bool, 0, ""},
    {"jvk_txtAlign", "jvk_txtAlign", "jvk_txtAlign", PK::Int16, 0, ""},
    {"jvk_cboAlign", "jvk_cboAlign", "jvk_cboAlign", PK::Int16, 3, ""},
};

} // namespace

// The span views a constant array that lives as long as the program, so callers may keep it
// without copying.
std::span<const PersistedProperty> persistedProperties() {
    return kProperties;
}

} // namespace CelvixLib
