/*
 * Builds the two pointer shapes from drawings of 16 rows. In a drawing 'x' is a white pixel, '#' a
 * black one and '.' one that leaves the screen as it is. The rows are joined into the flat map
 * that drawPointerShape walks.
 */
#include <array>
#include <string_view>

#include "editor/screen/mouse_pointer.h"

namespace vld {

namespace {

// Row 16, column 16 is cut off when the rows are joined: that cell has no character.
PointerShape joinRows(const std::array<std::string_view, 16>& rows) {
    PointerShape shape;
    // Each row must be exactly 16 characters; a shorter or longer one would shift all the rows
    // below it sideways.
    for (std::string_view row : rows) shape.append(row);
    shape.resize(255);
    for (char& cell : shape) {
        // Blanks and dots are both left unpainted by drawPointerShape.
        if (cell == '.') cell = ' ';
    }
    return shape;
}

}  // namespace

PointerShape arrowPointerShape() {
    return joinRows({
        "###############.",
        "#xxxxxxxxxxxx#..",
        "#xxxxxxxxxxx#...",
        "#xxxxxxxxxx#....",
        "#xxxxxxxxx#.....",
        "#xxxxxxxx#......",
        "#xxxxxxxxx#.....",
        "#xxxxxxxxxx#....",
        "#xxxxxxxxxxx#...",
        "#xxxx#xxxxxxx#..",
        "#xxx#.#xxxxxxx#.",
        "#xx#...#xxxxxxx#",
        "#x#.....#xxxxx#.",
        "##.......#xxx#..",
        "#.........#x#...",
        "...........#....",
    });
}

PointerShape fillPointerShape() {
    return joinRows({
        "#############...",
        ".#xxxxxxxxxx#...",
        "..#xxxxxxxxx#.#.",
        "...#xxxxxxxx##x#",
        "...#xx####xx#xx#",
        "...#xx#xxxxx#xx#",
        "...#xx###xxx#xx#",
        "...#xx#xxxxx##x#",
        "...#xx#xxxxx#.#.",
        "...#xxxxxxxx#...",
        "...#xxxxxxxx#...",
        "...##########...",
        "................",
        "................",
        "................",
        "................",
    });
}

}  // namespace vld
