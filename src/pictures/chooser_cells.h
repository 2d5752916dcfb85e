// The chooser cells' pick rectangles, the same on every chooser page: the chooser pick finds its
// cell here, and the own pictures' thumbnails are fitted into them.
#pragma once

#include "platform/machine.h"
#include "program/screen_layout.h"

#include <array>
#include <optional>

namespace pip {

constexpr int chooser_cells = 15;
constexpr int chooser_cell_columns = 5;

constexpr std::array<Range, 3> chooser_row_y = {{{53, 117}, {132, 197}, {212, 276}}};
constexpr std::array<Range, chooser_cell_columns> chooser_column_x = {
    {{43, 116}, {132, 205}, {220, 293}, {308, 381}, {396, 469}}};

// The pick rectangle of cell 1-15, numbered row by row.
constexpr Rect chooser_pick_rectangle(int cell) {
    const Range row = chooser_row_y[static_cast<std::size_t>((cell - 1) / chooser_cell_columns)];
    const Range column =
        chooser_column_x[static_cast<std::size_t>((cell - 1) % chooser_cell_columns)];
    return {column.low, row.low, column.high, row.high};
}

// The cell whose pick rectangle holds (x, y); none between and around the cells.
inline std::optional<int> chooser_cell_at(int x, int y) {
    for (int cell = 1; cell <= chooser_cells; ++cell) {
        if (chooser_pick_rectangle(cell).contains(x, y)) {
            return cell;
        }
    }
    return std::nullopt;
}

} // namespace pip
