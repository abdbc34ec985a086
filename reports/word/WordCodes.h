#pragma once

#include "platform/word/Document.h"

#include <array>
#include <optional>
#include <utility>

// The numeric codes the report generator passes to the Word writer, and what each one means.
// A code outside its table does nothing.
namespace zk::reports::word {

namespace w = zk::word;

template <typename T, std::size_t N> using CodeTable = std::array<std::pair<int, T>, N>;

template <typename T, std::size_t N>
std::optional<T> Lookup(const CodeTable<T, N>& table, int code) {
    for (const auto& [key, value] : table)
        if (key == code)
            return value;
    return std::nullopt;
}

// Page orientation: 1 portrait, 2 landscape.
inline constexpr CodeTable<w::Orientation, 2> kOrientation{{
    {1, w::Orientation::Portrait},
    {2, w::Orientation::Landscape},
}};

// TipoAlignHorizontal of a paragraph.
inline constexpr CodeTable<w::Align, 4> kAlignHorizontal{{
    {1, w::Align::Left},
    {2, w::Align::Right},
    {3, w::Align::Center},
    {4, w::Align::Justify},
}};

// TipoAlingnVertical of a cell.
inline constexpr CodeTable<w::VAlign, 3> kAlignVertical{{
    {1, w::VAlign::Top},
    {2, w::VAlign::Center},
    {3, w::VAlign::Bottom},
}};

// Line style of SetBorder.
inline constexpr CodeTable<w::LineStyle, 5> kBorder{{
    {1, w::LineStyle::None},
    {2, w::LineStyle::Single},
    {3, w::LineStyle::DashDot},
    {4, w::LineStyle::DashDotDot},
    {5, w::LineStyle::Dotted},
}};

// Position of a table's rows on the page; 4 centres like 3.
inline constexpr CodeTable<w::Align, 4> kRowAlign{{
    {1, w::Align::Left},
    {2, w::Align::Right},
    {3, w::Align::Center},
    {4, w::Align::Center},
}};

enum class Margin { Left, Right, Top, Bottom };
inline constexpr CodeTable<Margin, 4> kMargin{{
    {1, Margin::Left},
    {2, Margin::Right},
    {3, Margin::Top},
    {4, Margin::Bottom},
}};

// Tipo of the header and footer operations.
inline constexpr CodeTable<w::HeaderFooterKind, 2> kHeaderFooter{{
    {1, w::HeaderFooterKind::Header},
    {2, w::HeaderFooterKind::Footer},
}};

// PageDescFormat that adds the page count.
inline constexpr int kPageOfCount = 2;

// Paragraph and vertical alignment of a cell; a code outside its table keeps that alignment.
inline void ApplyCellAlign(w::Cell& cell, int horizontal, int vertical) {
    if (const auto h = Lookup(kAlignHorizontal, horizontal))
        cell.setAlign(*h);
    if (const auto v = Lookup(kAlignVertical, vertical))
        cell.vAlign = *v;
}

} // namespace zk::reports::word
